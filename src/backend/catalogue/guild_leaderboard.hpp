#pragma once

#include "backend/wire/schema.hpp"

// The ranking of guilds by score.
namespace Tavrin {

MESSAGE(ApiGuildLeaderboardRecord, (String, id), (String, logo), (String, name), (Int32, rank), (Int32, score));

// POST /v2/guild_leaderboard
MESSAGE(ApiGuildLeaderboardSyncReq, (Int32, around_record_count), (String, config_id), (Int32, top_record_count));

MESSAGE(ApiGuildLeaderboardSyncResp,
        (RecordList<ApiGuildLeaderboardRecord>, records),
        (Optional<ApiGuildLeaderboardRecord>, user_record));

}  // namespace Tavrin
