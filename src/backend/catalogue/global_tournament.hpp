#pragma once

#include "backend/catalogue/live_ops.hpp"
#include "backend/catalogue/profiles.hpp"
#include "backend/wire/schema.hpp"

// The global tournament: the client reports its points for a round and gets the ranking back.
namespace Tavrin {

// POST /v2/global_tournament
MESSAGE(ApiGlobalTournamentRequest, (String, round_id), (Int32, total_points));

MESSAGE(ApiGlobalTournamentData,
        (Optional<ApiPlayerData>, current_player_data),
        (RecordList<ApiPlayerData>, players_descending),
        (String, round_id));

MESSAGE(ApiGlobalTournamentResponse,
        (ApiFeatureState, feature_state),
        (Optional<ApiGlobalTournamentData>, tournament_data));

MESSAGE(ApiGlobalTournamentRoundSettings,
        (Int32, around_user_entries),
        (Int32, bot_point_range_max),
        (Int32, bot_point_range_min),
        (Int32, number_of_bots),
        (Int32, top_entries));

// POST /v2/global_tournament/schedule
MESSAGE(ApiGlobalTournamentScheduleRoundRequest,
        (Optional<ApiScheduleRoundCommonData>, round),
        (Optional<ApiGlobalTournamentRoundSettings>, settings));

}  // namespace Tavrin
