#pragma once

#include "backend/wire/schema.hpp"

// Leaderboards and their entries.
namespace Tavrin::Console {

MESSAGE(TavrinconsoleLeaderboard,
        (String, create_time),
        (String, id),
        (Int32, operator_),
        (Int32, sort_order),
        (String, title));

MESSAGE(TavrinconsoleLeaderboardList, (RecordList<TavrinconsoleLeaderboard>, leaderboards));

MESSAGE(ConsoleCreateLeaderboardRequest, (String, id), (Int32, operator_), (Int32, sort_order), (String, title));

MESSAGE(ConsoleDeleteLeaderboardRequest, (String, id));

MESSAGE(ApiLeaderboardRecord,
        (String, create_time),
        (String, leaderboard_id),
        (String, owner_id),
        (Int64, rank),
        (Int64, score),
        (String, update_time));

MESSAGE(ApiLeaderboardRecordList,
        (String, next_cursor),
        (RecordList<ApiLeaderboardRecord>, owner_records),
        (String, prev_cursor),
        (RecordList<ApiLeaderboardRecord>, records));

}  // namespace Tavrin::Console
