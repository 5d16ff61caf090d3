#pragma once

#include "backend/wire/schema.hpp"

// A match for two: one picks some marbles, the other guesses odd or even. Every route answers with the match.
namespace Tavrin {

// POST /v2/marble_squid_game/sync
MESSAGE(ApiMarbleSquidGameSyncReq, (String, match_id));

// POST /v2/marble_squid_game/pick
MESSAGE(ApiMarbleSquidGamePickMarblesReq, (Int32, marble_count), (String, match_id));

// POST /v2/marble_squid_game/guess
MESSAGE(ApiMarbleSquidGameGuessOddOrEvenReq, (String, match_id), (bool, was_odd));

MESSAGE(ApiMarbleSquidGameRound, (Int32, round_id), (bool, won));

ENUMERATION(ApiMarbleSquidGameStatus,
            WAITING_FOR_OPPONENT_TO_PICK,
            PICK_NUMBER_OF_MARBLES,
            WAITING_FOR_OPPONENT_TO_GUESS,
            GUESS_ODD_OR_EVEN,
            WON_GAME,
            LOST_GAME);

MESSAGE(ApiMarbleSquidGameMatch,
        (Int32, picked_marbles),
        (Int32, remaining_marbles),
        (RecordList<ApiMarbleSquidGameRound>, round_history),
        (Int32, round_id),
        (ApiMarbleSquidGameStatus, status));

MESSAGE(ApiMarbleSquidGameSyncResp, (Optional<ApiMarbleSquidGameMatch>, current_match));

}  // namespace Tavrin
