/*
 * Declares the messages and enumerations for guild calls: create, join, leave, search, update,
 * role changes, and the kick, ban and join-request actions. ApiGuild is the guild itself with its
 * roster, and ApiUserGuild wraps it with the caller's own standing, so most replies pair an
 * ApiUserGuild with a result. Leaving answers with a result alone, search with a list of guilds,
 * and update with a plain ApiGuild. Shared types stand first because C++ needs a name declared
 * before a later message can use it as a field type.
 */
#pragma once

#include "backend/catalogue/profiles.hpp"
#include "backend/wire/schema.hpp"

// Guilds, their rosters and a player's standing in one. SUCCESS is 0 in every result, but FAILURE is not always 1.
namespace Tavrin {

ENUMERATION(ApiGuildJoiningPermissions, OPEN, JOIN_REQUEST_ONLY, CLOSED);

// Travels both ways: inside ApiGuild in replies and inside ApiGuildCreateRequest when a guild is
// made, so a field added here shows up in both.
MESSAGE(ApiGuildInfo,
        (Int32, capacity),
        (String, description),
        (bool, is_fake),
        (String, logo),
        (String, name),
        (ApiGuildJoiningPermissions, permission),
        (Int32, required_points));

// Serves the roster, the caller's own role and `new_role` in a role change, so a new entry has to
// make sense in all three.
ENUMERATION(ApiGuildRole, SUPER_ADMIN, ADMIN, MEMBER);

// The role can arrive without a player, so check `player` before reading a name or points from a
// roster entry.
MESSAGE(ApiGuildMember, (Optional<ApiPlayerData>, player), (ApiGuildRole, role));

ENUMERATION(GuildGuildActivity, LOW, MID, HIGH);

MESSAGE(ApiGuild,
        (GuildGuildActivity, activity),
        (String, id),
        (Optional<ApiGuildInfo>, info),
        (RecordList<ApiGuildMember>, members),
        (Int32, team_points));

// `role_change_acked` goes with POST /v2/guild/ack_change. That request names neither a role nor a
// state, so one route covers this flag and `state_change_acked` for non-members.
MESSAGE(ApiMemberGuildInfo,
        (RecordList<ApiPlayerData>, join_requests),
        (Int32, points),
        (ApiGuildRole, role),
        (bool, role_change_acked));

// Keeps being kicked or banned apart from plainly having no guild, which `is_member` in
// ApiUserGuild cannot tell.
ENUMERATION(ApiNonMemberState, NOT_IN_GUILD, KICKED, BANNED);

MESSAGE(ApiNonMemberGuildInfo, (ApiNonMemberState, state), (bool, state_change_acked));

// The calling player's view of their guild.
MESSAGE(ApiUserGuild,
        (Optional<ApiGuild>, guild),
        (bool, is_member),
        (Optional<ApiMemberGuildInfo>, member_guild_info),
        (Optional<ApiNonMemberGuildInfo>, non_member_guild_info));

// Lets a request carry no permission at all, which differs from OPEN.
MESSAGE(ApiNullableGuildJoiningPermissions, (ApiGuildJoiningPermissions, value));

// POST /v2/guild
MESSAGE(ApiGuildSyncRequest, (String, config_id), (Int32, points));

ENUMERATION(GuildSyncResponseGuildSyncResult, SUCCESS, FAILURE, NOT_IN_GUILD);

MESSAGE(ApiGuildSyncResponse, (Optional<ApiUserGuild>, guild), (GuildSyncResponseGuildSyncResult, result));

// POST /v2/guild/create
MESSAGE(ApiGuildCreateRequest, (String, config_id), (Optional<ApiGuildInfo>, info), (Int32, points));

// FAILURE is third here but second in the sync result, so a number from one result must not be
// read with another's enumeration.
ENUMERATION(GuildCreateResponseGuildCreateResult,
            SUCCESS,
            ALREADY_IN_GUILD,
            FAILURE,
            GUILD_NAME_ALREADY_EXISTS,
            GUILD_NAME_CONTAINS_PROFANITY);

MESSAGE(ApiGuildCreateResponse, (Optional<ApiUserGuild>, guild), (GuildCreateResponseGuildCreateResult, result));

// POST /v2/guild/join
MESSAGE(ApiGuildJoinRequest, (String, config_id), (String, id), (Int32, points));

// No entry stands for a join request that awaits approval, though a guild can be
// JOIN_REQUEST_ONLY. Read `is_member` in the returned ApiUserGuild to learn whether the player is
// in.
ENUMERATION(GuildJoinResponseGuildJoinResult,
            SUCCESS,
            ALREADY_IN_GUILD,
            GUILD_FULL,
            BELOW_MINIMUM_POINTS,
            FAILURE,
            BANNED);

MESSAGE(ApiGuildJoinResponse, (Optional<ApiUserGuild>, guild), (GuildJoinResponseGuildJoinResult, result));

// POST /v2/guild/leave
MESSAGE(ApiGuildLeaveRequest, (String, config_id));

ENUMERATION(GuildLeaveResponseGuildLeaveResult, SUCCESS, FAILURE);

MESSAGE(ApiGuildLeaveResponse, (GuildLeaveResponseGuildLeaveResult, result));

// POST /v2/guild/search
MESSAGE(ApiGuildSearchRequest, (String, config_id), (Int32, current_points), (bool, exclude_closed), (String, filter));

// Describes the player's standing towards one found guild, so it belongs to each search result and
// not to the whole response.
ENUMERATION(GuildSearchResultGuildSearchState,
            STATE_NOT_IN_GUILD,
            STATE_IN_GUILD,
            STATE_JOIN_REQUEST_PENDING,
            STATE_BANNED);

MESSAGE(ApiGuildSearchResult, (Optional<ApiGuild>, guild), (GuildSearchResultGuildSearchState, state));

MESSAGE(ApiGuildSearchResponse, (RecordList<ApiGuildSearchResult>, results));

// POST /v2/guild/update
MESSAGE(ApiGuildUpdateRequest,
        (Int32, capacity),
        (String, config_id),
        (String, description),
        (String, guild_id),
        (String, logo),
        (String, name),
        (Optional<ApiNullableGuildJoiningPermissions>, permission),
        (Int32, required_points));

ENUMERATION(GuildUpdateResponseGuildUpdateResult, SUCCESS, FAILURE, GUILD_NAME_ALREADY_EXISTS, UNAUTHORIZED);

// Carries ApiGuild and not ApiUserGuild, so a caller that keeps an ApiUserGuild replaces its inner
// guild and leaves the member part as it was.
MESSAGE(ApiGuildUpdateResponse, (Optional<ApiGuild>, guild), (GuildUpdateResponseGuildUpdateResult, result));

// POST /v2/guild/role/change
MESSAGE(ApiGuildChangeRoleRequest, (String, config_id), (ApiGuildRole, new_role), (Int32, points), (String, user_id));

ENUMERATION(GuildChangeRoleResponseGuildChangeRoleResult, SUCCESS, FAILURE, UNAUTHORIZED);

MESSAGE(ApiGuildChangeRoleResponse,
        (Optional<ApiUserGuild>, guild),
        (GuildChangeRoleResponseGuildChangeRoleResult, result));

// POST /v2/guild/kick_user
// POST /v2/guild/ban_user
// POST /v2/guild/join_request/accept
// POST /v2/guild/join_request/decline
MESSAGE(ApiGuildChangeUserStateReq, (String, config_id), (Int32, points), (String, user_id));

ENUMERATION(GuildChangeUserStateRespGuildChangeUserStateResult, SUCCESS, FAILURE, UNAUTHORIZED);

// Shared by kicking, banning, accepting and declining. The reply does not say which was asked, so
// the caller must remember the route it used.
MESSAGE(ApiGuildChangeUserStateResp,
        (Optional<ApiUserGuild>, guild),
        (GuildChangeUserStateRespGuildChangeUserStateResult, result));

// POST /v2/guild/ack_change
MESSAGE(ApiGuildAckRoleOrStateChangeReq, (String, config_id), (Int32, points));

ENUMERATION(GuildAckRoleOrStateChangeRespGuildAckRoleOrStateChangeResult, SUCCESS, FAILURE);

MESSAGE(ApiGuildAckRoleOrStateChangeResp,
        (Optional<ApiUserGuild>, guild),
        (GuildAckRoleOrStateChangeRespGuildAckRoleOrStateChangeResult, result));

}  // namespace Tavrin
