#pragma once

#include "backend/records/profiles.hpp"
#include "backend/wire/schema.hpp"

// Leaderboards: pages of scores or of player cards, writing a score, and upkeep.
namespace TavrinHttp {

MESSAGE(ListLeaderboardRecordsRequest,
        (List<std::string>, owner_ids),
        (String, leaderboard_id),
        (String, sort_order),
        (Int32, limit),
        (Int32, offset));

MESSAGE(ListLeaderboardRecordsAroundOwnerRequest,
        (String, leaderboard_id),
        (Optional<Int32>, limit),
        (String, owner_id));

MESSAGE(LeaderboardRecord, (String, leaderboard_id), (String, owner_id), (Int32, score), (Int32, rank));

MESSAGE(LeaderboardRecordList,
        (List<LeaderboardRecord>, records),
        (List<LeaderboardRecord>, owner_records),
        (Int32, total));

MESSAGE(LeaderboardPlayerDataRecord, (Optional<PlayerData>, player_data), (String, leaderboard_id));

MESSAGE(LeaderboardPlayerDataRecordList,
        (List<LeaderboardPlayerDataRecord>, records),
        (List<LeaderboardPlayerDataRecord>, owner_records),
        (Int32, total));

MESSAGE(WriteLeaderboardRecordRequest, (String, leaderboard_id), (Int32, score));

MESSAGE(DeleteLeaderboardRecordRequest, (String, leaderboard_id));

// Sort order and operator are free text here, unlike in the reply.
MESSAGE(CreateLeaderboard, (String, id), (String, sort_order), (String, operator_), (String, title));

ENUMERATION(Operator, NO_OVERRIDE, BEST, SET, INCREMENT, DECREMENT);

MESSAGE(Leaderboard, (String, id), (Int32, sort_order), (Operator, operator_), (String, title));

MESSAGE(LeaderboardList, (List<Leaderboard>, leaderboards), (String, cursor));

MESSAGE(LeaderboardCleanupRequest,
        (String, leaderboard_id),
        (Int32, time_unix),
        (Int32, limit),
        (bool, confirm),
        (String, password));

MESSAGE(LeaderboardCleanupResponse, (List<std::string>, owners), (Int32, total_existing));

MESSAGE(LeaderboardLookupCleanupRequest, (String, leaderboard_id), (Int32, time_unix), (Int32, limit));

}  // namespace TavrinHttp
