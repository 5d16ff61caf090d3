/*
 * Declares the public face of a player and the calls that fetch or change it. ApiPlayerData adds
 * points and a ranking position to the fields of ApiPlayerProfile, so features with a ranking use
 * the former and profile calls the latter.
 */
#pragma once

#include "backend/wire/schema.hpp"

// A player as others see them.
namespace Tavrin {

// The entry of every ranking, league, race and roster.
MESSAGE(ApiPlayerData,
        (String, avatar_id),
        (String, avatar_url),
        (String, country_code),
        (String, display_name),
        (bool, is_bot),
        (Int32, points),
        (Int32, position_in_ranking),
        (String, user_id));

MESSAGE(ApiPlayerProfile,
        (String, avatar_id),
        (String, avatar_url),
        (String, country_code),
        (String, display_name),
        (bool, is_bot),
        (String, user_id));

// POST /v2/player_profile
MESSAGE(ApiGetPlayerProfileReq);

MESSAGE(ApiGetPlayerProfileResp, (Optional<ApiPlayerProfile>, player_profile));

// POST /v2/player_profiles
// POST /v2/player_profiles/fallback
MESSAGE(ApiGetPlayerProfilesReq, (List<String>, user_ids));

// A map and not a list, so find a profile by its key and do not match it to `user_ids` by
// position.
MESSAGE(ApiGetPlayerProfilesResp, (RecordMap<ApiPlayerProfile>, player_profiles));

// POST /v2/player_profile/update
MESSAGE(ApiUpdatePlayerProfileReq,
        (String, avatar_id),
        (String, avatar_url),
        (String, country_code),
        (String, display_name));

// Has no general failure entry, only two refusals, each tied to one field of the request.
ENUMERATION(UpdatePlayerProfileRespUpdatePlayerProfileResult, SUCCESS, INVALID_DISPLAY_NAME, INVALID_COUNTRY_CODE);

MESSAGE(ApiUpdatePlayerProfileResp,
        (Optional<ApiPlayerProfile>, player_profile),
        (UpdatePlayerProfileRespUpdatePlayerProfileResult, result));

}  // namespace Tavrin
