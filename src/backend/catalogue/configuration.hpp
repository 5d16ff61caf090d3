#pragma once

#include "backend/wire/schema.hpp"

// Remote configuration documents and the update check.
namespace Tavrin {

// POST /v2/fenwarpconfig/get
// POST /v2/fenwarpconfig/get/fallback
MESSAGE(ApiGetFenwarpConfigReq, (String, config_id), (String, feature_id));

MESSAGE(ApiGetFenwarpConfigResp, (String, config_id), (String, config_json));

// POST /v2/fenwarpconfig
MESSAGE(ApiSetFenwarpConfigReq, (String, config_id), (String, config_json));

MESSAGE(ApiSetFenwarpConfigResp, (String, config_id), (String, config_json));

ENUMERATION(ApiUpdateCheckPlatform, ANDROID, IOS);

// POST /v2/updatecheck
MESSAGE(ApiUpdateCheckRequest, (String, current_version), (ApiUpdateCheckPlatform, platform));

ENUMERATION(ApiUpdateCheckAction, FORCE, RECOMMEND, NONE);

MESSAGE(ApiUpdateCheckResponse, (ApiUpdateCheckAction, action), (String, update_url));

// POST /v2/updatecheck/add_rule
// POST /v2/updatecheck/remove_rule
MESSAGE(ApiUpdateCheckRuleRequest,
        (ApiUpdateCheckAction, action),
        (ApiUpdateCheckPlatform, platform),
        (String, version_end),
        (String, version_start));

}  // namespace Tavrin
