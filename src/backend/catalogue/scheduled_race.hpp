/*
 * Declares the messages for joining, syncing and ending a scheduled race, and the debug calls that
 * schedule, end or clean up rounds. The client sends its configuration, level and race id. The
 * sync reply then layers three answers: the feature's state, a verdict on the request and the race
 * itself. Round timing comes from live_ops.hpp and reward bundles from rewards.hpp.
 */
#pragma once

#include "backend/catalogue/live_ops.hpp"
#include "backend/catalogue/profiles.hpp"
#include "backend/catalogue/rewards.hpp"
#include "backend/wire/schema.hpp"

// The scheduled race: rounds with leagues, a win streak and rewards by finishing place.
namespace Tavrin {

ENUMERATION(ApiScheduledRaceType, BEAT_LEVELS, COLLECT_STARS);

// Sent by the client with both the sync and the end request, where it is optional.
MESSAGE(ApiScheduledRaceConfiguration,
        (bool, race_creation_enabled),
        (ApiScheduledRaceType, race_type),
        (Int32, team_size));

// POST /v2/scheduled_race
MESSAGE(ApiScheduledRaceSyncReq,
        (Optional<ApiScheduledRaceConfiguration>, config),
        (String, config_id),
        (Int32, current_level),
        (bool, join),
        (String, league_id),
        (Int32, points),
        (Int32, race_id));

// POST /v2/scheduled_race/end
MESSAGE(ApiScheduledRaceEndReq,
        (Optional<ApiScheduledRaceConfiguration>, config),
        (String, config_id),
        (Int32, current_level),
        (String, next_league_id),
        (Int32, race_id));

// `position_in_ranking` is a single standing, while `places` is a list of numbers, so the two are
// not interchangeable.
MESSAGE(ApiScheduledRacePlayerProgress,
        (Int32, max_win_streak),
        (List<Int32>, places),
        (Int32, points),
        (Int32, position_in_ranking),
        (Int32, win_streak));

// `position_to_reward` is keyed by the finishing place, as text.
MESSAGE(ApiScheduledRaceRewards,
        (Int32, number_of_streak_winners),
        (RecordMap<ApiRewardItems>, position_to_reward),
        (Optional<ApiRewardItems>, streak_reward));

// The order is not the order of a race's life: STARTING_SOON comes last, after FINISHED. Test for
// single values and do not compare with less or greater.
ENUMERATION(ScheduledRaceDataScheduledRaceStatus, NO_RACE, MATCHMAKING, RUNNING, FINISHED, STARTING_SOON);

// `ordered_players` can hold bots, marked by `is_bot`, so its length need not equal
// `real_players_count`. Three separate countdowns run to the start, the filling with bots and the
// end.
MESSAGE(ApiScheduledRaceData,
        (String, league_id),
        (RecordList<ApiPlayerData>, ordered_players),
        (Optional<ApiScheduledRacePlayerProgress>, player_progress),
        (Int32, race_id),
        (ApiScheduledRaceType, race_type),
        (Int32, real_players_count),
        (Optional<ApiScheduledRaceRewards>, rewards),
        (Int32, seconds_until_end),
        (Int32, seconds_until_fill_with_bots),
        (Int32, seconds_until_start),
        (ScheduledRaceDataScheduledRaceStatus, status));

// Check `request_status` and whether `scheduled_race_data` is present before reading the race,
// since the race is optional even in a reply.
MESSAGE(ApiScheduledRaceSyncResp,
        (Optional<ApiFeatureData>, feature_data),
        (ApiRequestStatus, request_status),
        (Optional<ApiScheduledRaceData>, scheduled_race_data));

// Several numbers travel as text here, and are carried unchanged.
MESSAGE(ApiScheduledRaceScheduleRoundConfiguration,
        (bool, auto_fill_with_bots),
        (String, bot_cooldown_seconds),
        (String, bot_max_points_per_hour),
        (String, bot_min_points_per_hour),
        (Int32, extra_bots),
        (bool, group_creation_enabled),
        (bool, manual_join_required),
        (String, max_win_streak),
        (String, min_level),
        (String, number_of_streak_winners),
        (String, position_to_reward),
        (String, race_duration),
        (bool, return_round_data_when_not_joined),
        (Int32, seconds_before_auto_fill_with_bots),
        (String, streak_rewards));

// POST /v2/scheduled_race/debug/schedule
MESSAGE(ApiScheduledRaceScheduleRoundRequest,
        (Optional<ApiScheduledRaceScheduleRoundConfiguration>, configuration),
        (Optional<ApiScheduleRoundCommonData>, round));

// POST /v2/scheduled_race/debug/end
MESSAGE(ApiScheduledRaceEndDebugRequest, (Int32, race_id));

MESSAGE(ApiScheduledRaceEndDebugResponse);

// POST /v2/scheduled_race/debug/cleanup
MESSAGE(ApiScheduledRaceCleanupDebugRequest);

// Its request has no fields either, so a cleanup cannot be limited to one race, whereas the debug
// end takes a `race_id`.
MESSAGE(ApiScheduledRaceCleanupDebugResponse);

}  // namespace Tavrin
