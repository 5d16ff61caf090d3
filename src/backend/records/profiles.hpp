/*
 * Declares the player card, PlayerData, and the requests and replies built around it, for one
 * player, for several by id, and for a change.
 */
#pragma once

#include "backend/wire/schema.hpp"

// The public card of a player, and the calls that read and change it.
namespace TavrinHttp {

MESSAGE(Badge, (Int32, best_position), (Int32, counter));

MESSAGE(PlayerData,
        (Optional<Badge>, badge),
        (String, user_id),
        (String, display_name),
        (String, avatar_url),
        (String, avatar_id),
        (Int32, points),
        (Int32, position_in_ranking),
        (String, country_code));

MESSAGE(GetPlayerProfileReq);

MESSAGE(GetPlayerProfileResp, (Optional<PlayerData>, player_profile));

MESSAGE(GetPlayerProfilesReq, (List<std::string>, user_ids));

// Keyed by user id.
MESSAGE(GetPlayerProfilesResp, (Map<PlayerData>, player_profiles));

// No member names the user, so the record alone does not tell whose card changes.
MESSAGE(UpdatePlayerProfileReq,
        (List<std::string>, badge_ids),
        (String, display_name),
        (String, avatar_id),
        (String, avatar_url),
        (String, country_code),
        (String, frame_id));

ENUMERATION(UpdatePlayerProfileResult, SUCCESS, INVALID_DISPLAY_NAME, INVALID_COUNTRY_CODE);

// A reply that arrives can still be a refusal, so `result` has to be read even when the call
// itself succeeded. The profile may be absent.
MESSAGE(UpdatePlayerProfileResp, (Optional<PlayerData>, player_profile), (UpdatePlayerProfileResult, result));

}  // namespace TavrinHttp
