/*
 * Declares the bodies for syncing, acknowledging and resetting a champions league. Sync and ack
 * send the same request data and get replies of the same shape, so a change to the shared records
 * reaches both routes.
 */
#pragma once

#include "backend/catalogue/profiles.hpp"
#include "backend/wire/schema.hpp"

// The champions league: the client reports a score and gets its league and the players around it.
namespace Tavrin {

// The three limits pair with the reply's lists: `max_top_scores` with `top_players`,
// `max_ahead_scores` with `ahead_players` and `max_behind_scores` with `behind_players`.
MESSAGE(ApiChampionsLeagueRequestData,
        (String, config_id),
        (Int32, max_ahead_scores),
        (Int32, max_behind_scores),
        (Int32, max_top_scores),
        (Int32, player_score));

// POST /v2/champions_league/scores
MESSAGE(ApiChampionsLeagueSyncReq, (Optional<ApiChampionsLeagueRequestData>, data));

// POST /v2/champions_league/ack
MESSAGE(ApiChampionsLeagueAckReq, (Optional<ApiChampionsLeagueRequestData>, data));

MESSAGE(ApiChampionsLeagueLeagueData,
        (bool, has_promotion),
        (Int32, league_id),
        (Int32, num_participants),
        (Int32, promotion_points));

ENUMERATION(ChampionsLeagueDataChampionsLeagueUserState, RUNNING, NEW, PROMOTED);

MESSAGE(ApiChampionsLeagueData,
        (RecordList<ApiPlayerData>, ahead_players),
        (RecordList<ApiPlayerData>, behind_players),
        (Optional<ApiChampionsLeagueLeagueData>, league_data),
        (ChampionsLeagueDataChampionsLeagueUserState, state),
        (RecordList<ApiPlayerData>, top_players),
        (Optional<ApiPlayerData>, user_data),
        (List<Int32>, users_per_level));

// `enabled` is separate from `data`, so a switched-off league can be told apart from a reply that
// merely lacks data.
MESSAGE(ApiChampionsLeagueSyncResp, (Optional<ApiChampionsLeagueData>, data), (bool, enabled));

MESSAGE(ApiChampionsLeagueAckResp, (Optional<ApiChampionsLeagueData>, data), (bool, enabled));

// POST /v2/champions_league/reset
MESSAGE(ApiChampionsLeagueResetDebugReq);

MESSAGE(ApiChampionsLeagueResetDebugResp);

}  // namespace Tavrin
