/*
 * Declares the bodies for syncing a guild chest, claiming its rewards and ending the event. A sync
 * reports points for an `event_id`, and both the sync and claim replies return ApiGuildChestData,
 * so the client can refresh its whole view after either.
 */
#pragma once

#include "backend/catalogue/live_ops.hpp"
#include "backend/catalogue/profiles.hpp"
#include "backend/catalogue/rewards.hpp"
#include "backend/wire/schema.hpp"

// The guild chest: a timed event in which the members' points add up towards rewards.
namespace Tavrin {

ENUMERATION(ApiGuildChestTargetStatus, IN_PROGRESS, REACHED, CLAIMED);

// The status comes with each target, so a client need not work it out from `total_points`, which
// could not tell REACHED from CLAIMED anyway.
MESSAGE(ApiGuildChestTarget,
        (Optional<ApiRewardItems>, reward_items),
        (ApiGuildChestTargetStatus, status),
        (Int32, target));

MESSAGE(ApiGuildChestPlayerProgress, (Int32, points), (Int32, position_in_ranking));

ENUMERATION(GuildChestDataGuildChestStatus, NO_EVENT, RUNNING, FINISHED);

// `total_points` belongs to the event as a whole, while the player's own points and rank are in
// `player_progress`.
MESSAGE(ApiGuildChestData,
        (Int32, event_id),
        (RecordList<ApiPlayerData>, ordered_players),
        (RecordList<ApiGuildChestTarget>, ordered_targets),
        (Optional<ApiGuildChestPlayerProgress>, player_progress),
        (Map<Int32>, points_per_action),
        (Int32, seconds_until_end),
        (GuildChestDataGuildChestStatus, status),
        (Int32, total_points));

// POST /v2/guild_chest
MESSAGE(ApiGuildChestSyncReq, (String, config_id), (Int32, event_id), (Int32, points));

MESSAGE(ApiGuildChestSyncResp, (Optional<ApiGuildChestData>, guild_chest_data), (ApiRequestStatus, request_status));

// POST /v2/guild_chest/claim
MESSAGE(ApiGuildChestClaimReq, (String, config_id), (List<Int32>, delivered_target_ids), (Int32, event_id));

// The request lists delivered targets and the reply lists claimed ones, so the two lists should be
// compared and not assumed equal.
MESSAGE(ApiGuildChestClaimResp,
        (List<Int32>, claimed_targets),
        (Optional<ApiGuildChestData>, guild_chest_data),
        (ApiRequestStatus, request_status));

// POST /v2/guild_chest/end
MESSAGE(ApiGuildChestEndReq, (String, config_id), (Int32, event_id));

// POST /v2/guild_chest/debug/end
// The event id is 64 bits wide only here.
MESSAGE(ApiGuildChestEndDebugReq, (Int64, event_id));

MESSAGE(ApiGuildChestEndDebugResp);

// POST /v2/guild_chest/debug/cleanup
MESSAGE(ApiGuildChestCleanupDebugReq);

MESSAGE(ApiGuildChestCleanupDebugResp);

}  // namespace Tavrin
