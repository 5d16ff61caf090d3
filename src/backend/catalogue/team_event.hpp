/*
 * Declares the messages for joining, syncing and ending a Hordefall event, and debug calls that
 * create, join, end or reset one. Clients report duels in the sync request, and the reply names
 * the acknowledged ones beside the state of the event. ApiHordefallData is the common answer,
 * holding the player, the point settings and both teams.
 */
#pragma once

#include "backend/catalogue/profiles.hpp"
#include "backend/wire/schema.hpp"

// Hordefall: a weekly event in which a red and a blue team earn points by duels.
namespace Tavrin {

ENUMERATION(HordefallDataHordefallStatus, NO_EVENT, NOT_STARTED, RUNNING_WITHOUT_PLAYER, RUNNING_WITH_PLAYER, FINISHED);

// The join requests use the bool `joined_blue` instead: true means TEAM_BLUE and false TEAM_RED,
// so they cannot express NO_TEAM.
ENUMERATION(ApiHordefallPlayerTeam, NO_TEAM, TEAM_RED, TEAM_BLUE);

MESSAGE(ApiHordefallPlayerData,
        (Optional<ApiPlayerData>, player_data),
        (ApiHordefallPlayerTeam, player_team),
        (Int32, total_wins));

MESSAGE(ApiHordefallPointConfig,
        (Int32, base_loss_points),
        (Int32, base_win_points),
        (Int32, loss_tier_multiplier),
        (Int32, win_tier_multiplier));

// The points total is 64 bits wide because it adds up many players: 3,000 players with 1,000,000
// points each make 3,000,000,000, above the 32-bit limit of 2,147,483,647.
MESSAGE(ApiHordefallTeamData,
        (RecordList<ApiPlayerData>, top_contributors),
        (Int32, total_players),
        (Int64, total_points),
        (Int32, total_wins));

MESSAGE(ApiHordefallData,
        (String, event_id),
        (HordefallDataHordefallStatus, event_status),
        (Optional<ApiHordefallPlayerData>, player_data),
        (Optional<ApiHordefallPointConfig>, point_config),
        (Int32, seconds_until_end),
        (Int32, seconds_until_start),
        (Optional<ApiHordefallTeamData>, team_blue),
        (Optional<ApiHordefallTeamData>, team_red),
        (Int32, week_num_since_epoch));

// `duel_id` is what the sync reply lists in `acked_duel_ids`, so it must be distinct for each
// duel.
MESSAGE(ApiHordefallDuelResult,
        (String, duel_id),
        (Int32, duel_tier),
        (String, event_id),
        (Int32, points),
        (bool, result));

// POST /v2/hordefall
MESSAGE(ApiHordefallSyncReq, (String, config_id), (RecordList<ApiHordefallDuelResult>, duel_results));

MESSAGE(ApiHordefallSyncResp, (List<String>, acked_duel_ids), (Optional<ApiHordefallData>, data));

// POST /v2/hordefall/join
MESSAGE(ApiHordefallJoinEventReq, (String, config_id), (String, event_id), (bool, joined_blue));

// Carries no result code, so look at `player_team` in the returned data to see which team the
// player is on.
MESSAGE(ApiHordefallJoinEventResp, (Optional<ApiHordefallData>, data));

// POST /v2/hordefall/end
MESSAGE(ApiHordefallEndEventReq, (String, config_id), (String, event_id));

MESSAGE(ApiHordefallEndEventResp, (Optional<ApiHordefallData>, data));

// POST /v2/hordefall/debug/event/create
MESSAGE(ApiHordefallCreateEventDebugReq,
        (Int32, anticipation_start_unix_secs),
        (Int32, bots_per_team),
        (Int32, event_end_unix_secs),
        (Int32, event_start_unix_secs),
        (Int32, event_week),
        (Optional<ApiHordefallPointConfig>, point_config));

// The request gives points in time as Unix seconds, but this reply gives spans: a start of
// 1,000,600 seen at 1,000,000 is 600 seconds away.
MESSAGE(ApiHordefallCreateEventDebugResp,
        (String, event_id),
        (Optional<ApiHordefallPointConfig>, point_config),
        (Int32, seconds_until_end),
        (Int32, seconds_until_start),
        (Int32, week_num_since_epoch));

// POST /v2/hordefall/debug/event/join
MESSAGE(ApiHordefallJoinEventDebugReq, (String, event_id), (bool, joined_blue));

MESSAGE(ApiHordefallJoinEventDebugResp, (Optional<ApiHordefallData>, data));

// POST /v2/hordefall/debug/end
MESSAGE(ApiHordefallEndEventDebugReq, (String, event_id));

// Returns nothing, unlike the ordinary end call, which brings back the event data.
MESSAGE(ApiHordefallEndEventDebugResp);

// POST /v2/hordefall/debug/reset
MESSAGE(ApiHordefallResetDebugReq);

MESSAGE(ApiHordefallResetDebugResp);

}  // namespace Tavrin
