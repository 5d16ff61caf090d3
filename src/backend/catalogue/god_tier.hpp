/*
 * Declares the bodies for following, acknowledging and joining a god tier season, and for the
 * debug routes. Sync, ack and join all send ApiGodTierRequestData and get the whole ApiGodTierData
 * back, so one client path can take in all three replies. ApiGodTierProgressData serves both the
 * season and each single week. The debug requests mostly name their event by `event_id`, but those
 * for the current gods carry none.
 */
#pragma once

#include "backend/catalogue/live_ops.hpp"
#include "backend/catalogue/profiles.hpp"
#include "backend/wire/schema.hpp"

// The god tier: a season of weeks, open by invitation, with a badge for each good week. The debug routes drive an
// event by hand.
namespace Tavrin {

// The limits depend on the player's role: participants have their own for ahead, behind and top
// scores, while spectators have one for top scores alone.
MESSAGE(ApiGodTierRequestData,
        (String, config_id),
        (Int32, max_participant_ahead_scores),
        (Int32, max_participant_behind_scores),
        (Int32, max_participant_top_scores),
        (Int32, max_spectator_top_scores),
        (Int32, player_score));

// POST /v2/god_tier/sync
MESSAGE(ApiGodTierSyncReq, (Optional<ApiGodTierRequestData>, data));

// POST /v2/god_tier/ack
MESSAGE(ApiGodTierAckReq, (Optional<ApiGodTierRequestData>, data));

// POST /v2/god_tier/join
MESSAGE(ApiGodTierJoinReq, (bool, accepted), (Optional<ApiGodTierRequestData>, data), (String, event_id));

// `exists` is a flag of its own, so a reader need not infer from an empty list whether there are
// gods.
MESSAGE(ApiGodTierGodData, (bool, exists), (RecordList<ApiPlayerData>, gods));

MESSAGE(ApiGodTierParticipantData,
        (RecordList<ApiPlayerData>, ahead_players),
        (RecordList<ApiPlayerData>, behind_players),
        (Optional<ApiPlayerData>, user_data));

MESSAGE(ApiGodTierTopData, (RecordList<ApiPlayerData>, top_players));

// The two halves are Optional separately, so the top list can be sent without a participant's own
// surroundings, as suits a spectator.
MESSAGE(ApiGodTierProgressData,
        (Optional<ApiGodTierParticipantData>, participant_data),
        (Optional<ApiGodTierTopData>, top_data));

MESSAGE(ApiGodTierSeasonData,
        (Int32, lowest_position_for_weekly_badge),
        (Optional<ApiGodTierProgressData>, progress_data),
        (Optional<ApiTimingData>, timing_data),
        (Int32, total_weeks));

// The player's answer to INVITED travels in ApiGodTierJoinReq, where `accepted` tells joining from
// declining.
ENUMERATION(GodTierDataGodTierStatus, DISABLED, ANTICIPATION, SPECTATOR, INVITED, JOINED, DECLINED, FINISHED);

MESSAGE(ApiGodTierBadgeData, (Int32, best_position), (Int32, counter));

// Both states travel together so that the change can be shown: a `counter` of 2 before and 3 after
// means one badge more.
MESSAGE(ApiGodTierBadgeProgress, (Optional<ApiGodTierBadgeData>, after), (Optional<ApiGodTierBadgeData>, before));

// A finished week has two values, depending on whether it has been acknowledged. The ack request
// itself names neither a week nor an event.
ENUMERATION(GodTierWeekDataWeekStatus, FUTURE, RUNNING, FINISHED_ACKED, FINISHED_UN_ACKED);

// The server does call it "badge_process".
MESSAGE(ApiGodTierWeekData,
        (Optional<ApiGodTierBadgeProgress>, badge_process),
        (Optional<ApiGodTierProgressData>, progress_data),
        (GodTierWeekDataWeekStatus, status),
        (Optional<ApiTimingData>, timing_data));

// The season's status and each week's status are separate enumerations, so a finished week does
// not imply a finished season.
MESSAGE(ApiGodTierData,
        (Optional<ApiGodTierGodData>, current_gods),
        (Optional<ApiGodTierSeasonData>, season_data),
        (GodTierDataGodTierStatus, status),
        (RecordList<ApiGodTierWeekData>, weeks_data));

MESSAGE(ApiGodTierSyncResp, (Optional<ApiGodTierData>, data));

MESSAGE(ApiGodTierAckResp, (Optional<ApiGodTierData>, data));

MESSAGE(ApiGodTierJoinResp, (Optional<ApiGodTierData>, data), (bool, success));

// POST /v2/god_tier/debug/event/create
// The length of a week travels as text.
MESSAGE(ApiGodTierCreateEventDebugReq,
        (bool, current_gods_allowed),
        (String, event_id),
        (List<String>, invited_user_ids),
        (Optional<ApiTimingData>, timing_data),
        (String, week_duration_secs));

// POST /v2/god_tier/debug/event/add
MESSAGE(ApiGodTierAddUsersDebugReq, (String, event_id), (List<String>, user_ids));

// POST /v2/god_tier/debug/event/invite
MESSAGE(ApiGodTierInviteUsersDebugReq, (String, event_id), (List<String>, user_ids));

// A bot is described by its scores alone; the route that advances a single bot names it by
// `bot_user_id`.
MESSAGE(ApiGodTierBot, (Int32, current_score), (Int32, start_score));

// POST /v2/god_tier/debug/event/bots/add
MESSAGE(ApiGodTierAddBotsDebugReq, (String, event_id), (RecordList<ApiGodTierBot>, new_bots));

// POST /v2/god_tier/debug/event/bot/advance
MESSAGE(ApiGodTierAdvanceBotDebugReq, (String, bot_user_id), (String, event_id), (Int32, new_bot_score));

// POST /v2/god_tier/debug/event/bots/advance
MESSAGE(ApiGodTierAdvanceBotsDebugReq,
        (String, event_id),
        (Int32, max_points_to_add),
        (Int32, min_points_to_add),
        (Int32, total_bots_to_advance));

// POST /v2/god_tier/debug/gods/set
MESSAGE(ApiGodTierSetCurrentGodsDebugReq, (List<String>, user_ids));

// POST /v2/god_tier/debug/gods/clear
MESSAGE(ApiGodTierClearCurrentGodsDebugReq);

MESSAGE(ApiGodTierCreateEventDebugResp, (Optional<ApiGodTierData>, event_data), (bool, success));

MESSAGE(ApiGodTierAddUsersDebugResp, (bool, success));

MESSAGE(ApiGodTierInviteUsersDebugResp, (bool, success));

MESSAGE(ApiGodTierAddBotsDebugResp, (bool, success));

MESSAGE(ApiGodTierAdvanceBotDebugResp, (bool, success));

// The count is of bots evaluated, so don't read it as the number of bots advanced.
MESSAGE(ApiGodTierAdvanceBotsDebugResp, (Int32, num_bots_evaluated), (bool, success));

// Setting and clearing the gods answer with the resulting gods, not with the `success` flag of the
// other debug replies.
MESSAGE(ApiGodTierSetCurrentGodsDebugResp, (Optional<ApiGodTierGodData>, current_gods));

MESSAGE(ApiGodTierClearCurrentGodsDebugResp, (Optional<ApiGodTierGodData>, current_gods));

}  // namespace Tavrin
