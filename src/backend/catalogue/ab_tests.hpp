#pragma once

#include "backend/wire/schema.hpp"

// A/B tests. A test holds versions, a version holds cases, and a case owns a closed range of integers.
namespace Tavrin {

MESSAGE(ApiAbTestAssignment, (String, case_), (String, name), (Int32, version));

MESSAGE(ApiAbTestCase, (String, case_name), (Int32, range_end_inclusive), (Int32, range_start_inclusive));

MESSAGE(ApiAbTestVersion, (RecordMap<ApiAbTestCase>, ab_test_cases), (Int64, creation_seconds), (String, salt));

MESSAGE(ApiAbTestConfiguration, (RecordMap<ApiAbTestVersion>, ab_test_versions));

// POST /v2/ab_test
// The one record whose fields are not in alphabetical order.
MESSAGE(ApiAbTestSyncReq, (List<String>, ab_test_names), (Int32, num_game_rounds), (String, fenwarp_config_id));

MESSAGE(ApiAbTestSyncResp, (RecordMap<ApiAbTestAssignment>, ab_tests));

// POST /v2/ab_test/debug/create
MESSAGE(ApiAbTestCreateVersionDebugReq, (RecordList<ApiAbTestCase>, cases), (String, name), (String, salt));

ENUMERATION(AbTestCreateVersionDebugRespAbTestStatus,
            SUCCESS,
            FAILURE,
            CASE_RANGES_OVERLAPPING,
            CASE_RANGE_INVALID,
            EMPTY_SALT);

MESSAGE(ApiAbTestCreateVersionDebugResp,
        (Optional<ApiAbTestConfiguration>, ab_test_config),
        (String, ab_test_name),
        (AbTestCreateVersionDebugRespAbTestStatus, status),
        (Int32, version));

// POST /v2/ab_test/debug/get
MESSAGE(ApiAbTestGetDebugReq, (String, ab_test_name));

MESSAGE(ApiAbTestGetDebugResp, (Optional<ApiAbTestConfiguration>, ab_test_config), (String, ab_test_name));

// POST /v2/ab_test/debug/get/all
MESSAGE(ApiAbTestGetAllDebugReq);

MESSAGE(ApiAbTestGetAllDebugResp, (RecordMap<ApiAbTestConfiguration>, ab_tests));

// POST /v2/ab_test/debug/delete
MESSAGE(ApiAbTestDeleteDebugReq, (String, ab_test_name));

MESSAGE(ApiAbTestDeleteDebugResp, (RecordMap<ApiAbTestConfiguration>, ab_tests));

// POST /v2/ab_test/debug/delete/all
MESSAGE(ApiAbTestDeleteAllDebugReq);

MESSAGE(ApiAbTestDeleteAllDebugResp);

}  // namespace Tavrin
