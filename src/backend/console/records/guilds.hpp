#pragma once

#include "backend/wire/schema.hpp"

// A player's guild. The catalogue has records of the same names with other fields.
namespace Tavrin::Console {

ENUMERATION(GuildGuildActivity, LOW, MID, HIGH);

ENUMERATION(GuildInfoGuildJoiningPermissions, OPEN, JOIN_REQUEST_ONLY, CLOSED);

MESSAGE(ApiGuildInfo,
        (Int64, capacity),
        (String, description),
        (String, logo),
        (String, name),
        (GuildInfoGuildJoiningPermissions, permission),
        (Int64, required_level));

MESSAGE(ApiPlayerData,
        (String, avatar_id),
        (String, avatar_url),
        (String, display_name),
        (Int64, points),
        (Int32, position_in_ranking),
        (String, user_id));

ENUMERATION(ApiGuildRole,
            ROLE_SUPER_ADMIN,
            ROLE_ADMIN,
            ROLE_MEMBER,
            ROLE_JOIN_REQUEST,
            ROLE_BANNED,
            ROLE_KICKED,
            ROLE_BAN_ACK);

MESSAGE(ApiGuildMember, (Optional<ApiPlayerData>, player), (ApiGuildRole, role));

MESSAGE(ApiGuild,
        (GuildGuildActivity, activity),
        (String, id),
        (Optional<ApiGuildInfo>, info),
        (RecordList<ApiGuildMember>, members),
        (Int64, team_score));

ENUMERATION(ApiGuildStateChange,
            NOTHING,
            KICKED,
            BANNED,
            ACCEPTED,
            CHANGE_TO_ADMIN,
            CHANGE_TO_SUPER_ADMIN,
            CHANGE_TO_MEMBER);

MESSAGE(ApiUserGuild, (Optional<ApiGuild>, guild), (ApiGuildRole, role), (ApiGuildStateChange, state_change));

MESSAGE(ConsoleGetUserGuildResponse, (Optional<ApiUserGuild>, user_guild));

}  // namespace Tavrin::Console
