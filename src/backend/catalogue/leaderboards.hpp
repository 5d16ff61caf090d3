#pragma once

#include "backend/catalogue/profiles.hpp"
#include "backend/wire/schema.hpp"

// Leaderboards and their pages.
namespace Tavrin {

// POST /v2/debug/leaderboard/create
MESSAGE(ApiCreateLeaderboard,
        (bool, authoritative),
        (String, id),
        (String, operator_),
        (String, sort_order),
        (String, title));

ENUMERATION(ApiOperator, NO_OVERRIDE, BEST, SET, INCREMENT, DECREMENT);

MESSAGE(ApiLeaderboard, (String, id), (ApiOperator, operator_), (Int32, sort_order), (String, title));

// POST /v2/leaderboard/record/write
MESSAGE(ApiWriteLeaderboardRecordRequest, (String, leaderboard_id), (Int32, score));

MESSAGE(ApiLeaderboardRecord, (String, leaderboard_id), (String, owner_id), (Int32, rank), (Int32, score));

MESSAGE(ApiLeaderboardPlayerDataRecord,
        (String, create_time),
        (String, leaderboard_id),
        (Optional<ApiPlayerData>, player_data),
        (String, update_time));

// The reply of GET /v2/leaderboard/player_data/{leaderboardId}
// and of GET /v2/leaderboard/player_data/{leaderboardId}/owner/{ownerId}
MESSAGE(ApiLeaderboardPlayerDataRecordList,
        (RecordList<ApiLeaderboardPlayerDataRecord>, owner_records),
        (RecordList<ApiLeaderboardPlayerDataRecord>, records),
        (Int32, total));

// The reply of GET /v2/leaderboard/{leaderboardId}
// and of GET /v2/leaderboard/{leaderboardId}/owner/{ownerId}
MESSAGE(ApiLeaderboardRecordList,
        (RecordList<ApiLeaderboardRecord>, owner_records),
        (RecordList<ApiLeaderboardRecord>, records),
        (Int32, total));

}  // namespace Tavrin
