#pragma once

#include "backend/wire/schema.hpp"

// Remote configuration, the update check, and what the server knows of a player's app.
namespace TavrinHttp {

MESSAGE(GetFenwarpConfigReq, (String, config_id), (String, feature_id));

MESSAGE(GetFenwarpConfigResp, (String, config_id), (String, config_json));

MESSAGE(SetFenwarpConfigReq, (String, config_id), (String, config_json));

MESSAGE(SetFenwarpConfigResp, (String, config_id), (String, config_json));

ENUMERATION(UpdateCheckPlatform, ANDROID, IOS);

MESSAGE(UpdateCheckRequest, (UpdateCheckPlatform, platform), (String, current_version));

ENUMERATION(UpdateCheckAction, FORCE, RECOMMEND, NONE);

MESSAGE(UpdateCheckResponse, (String, update_url), (UpdateCheckAction, action));

MESSAGE(UpdateCheckRuleRequest,
        (UpdateCheckPlatform, platform),
        (String, version_start),
        (String, version_end),
        (UpdateCheckAction, action));

MESSAGE(GetUserClientAttributesReq, (String, user_id));

MESSAGE(ClientPlatform, (String, platform), (Int32, updated_unix));

MESSAGE(ClientVersion, (String, version), (Int32, updated_unix));

MESSAGE(ClientAttributes, (Optional<ClientPlatform>, platform), (Optional<ClientVersion>, version));

MESSAGE(GetUserClientAttributesResp, (Optional<ClientAttributes>, client_attributes), (String, user_id));

}  // namespace TavrinHttp
