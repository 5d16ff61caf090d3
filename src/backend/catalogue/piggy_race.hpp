/*
 * Declares the messages by which a client joins, syncs and ends a piggy race, and two tools that
 * simulate bot scores. Joining and syncing share one request, and sync and end both return
 * ApiPiggyRaceData with the shared ApiRequestStatus from live_ops.hpp.
 */
#pragma once

#include "backend/catalogue/live_ops.hpp"
#include "backend/catalogue/profiles.hpp"
#include "backend/wire/schema.hpp"

// The piggy race: a timed race of players and bots.
namespace Tavrin {

// POST /v2/piggy_race/join
// POST /v2/piggy_race/sync
MESSAGE(ApiPiggyRaceSyncRequest,
        (String, config_id),
        (Int32, current_race_bricks),
        (Int32, player_score),
        (Int32, race_id),
        (Int32, utc_offset));

ENUMERATION(PiggyRaceDataPiggyRaceStatus,
            NO_EVENT,
            EVENT_NOT_STARTED,
            MATCHMAKING,
            RUNNING_WITHOUT_PLAYER,
            RUNNING_WITH_PLAYER,
            FINISHED);

// This `status` tells the stage of the race, while the `status` beside `data` in the replies
// judges the request. A VALID request can still bring NO_EVENT, so check both.
MESSAGE(ApiPiggyRaceData,
        (RecordList<ApiPlayerData>, ordered_players),
        (Optional<ApiPlayerData>, player),
        (Int32, race_id),
        (Int32, seconds_until_autofill),
        (Int32, seconds_until_end),
        (Int32, seconds_until_start),
        (PiggyRaceDataPiggyRaceStatus, status));

MESSAGE(ApiPiggyRaceSyncResponse, (Optional<ApiPiggyRaceData>, data), (ApiRequestStatus, status));

// POST /v2/piggy_race/end
MESSAGE(ApiPiggyRaceEndRequest, (String, config_id), (Int32, race_id), (Int32, utc_offset));

MESSAGE(ApiPiggyRaceEndResponse, (String, config_id), (Optional<ApiPiggyRaceData>, data), (ApiRequestStatus, status));

// POST /v2/piggy_race/bot_points_simulator
MESSAGE(ApiPiggyRaceSimulateBotPointsRequest,
        (String, config_id),
        (Int32, num_bots),
        (Int32, seconds_passed_since_start));

// Bare numbers without bot ids, so a score can be told apart only by its place in the list.
MESSAGE(ApiPiggyRaceSimulateBotPointsResponse, (List<Int32>, points));

// POST /v2/piggy_race/bot_progress_csv
MESSAGE(ApiPiggyRaceBotProgressCSVRequest,
        (Int32, bot_progress_snapshot_interval_seconds),
        (String, config_id),
        (String, local_file_name),
        (Int32, total_race_duration_seconds));

MESSAGE(ApiPiggyRaceBotProgressCSVResponse, (String, file_url));

}  // namespace Tavrin
