/*
 * Declares the bodies for syncing, asking for, sending and claiming guild gifts. All four replies
 * carry ApiGuildGiftData beside a result, so the client can replace its state after any of them. A
 * send names the help request by `request_id`, and a claim names the gifts by `gift_ids`. Each
 * result enumeration is a type of its own, though all of them include SUCCESS, NOT_IN_GUILD and
 * FAILURE.
 */
#pragma once

#include "backend/wire/schema.hpp"

// Gifts within a guild: a member asks, the others send.
namespace Tavrin {

MESSAGE(ApiGuildGift,
        (bool, claimed),
        (String, giver_display_name),
        (String, giver_user_id),
        (String, id),
        (String, request_id),
        (String, type));

// With `max_gifts` 5 and `received_gifts` 3, two more can be sent; GIFTS_LIMIT_REACHED is the send
// result for a full request.
MESSAGE(ApiGuildGiftHelpRequest,
        (String, display_name),
        (String, gift_type),
        (String, id),
        (Int64, max_gifts),
        (Int64, received_gifts),
        (Int64, seconds_until_next_request),
        (String, user_id));

MESSAGE(ApiGuildGiftConfiguration,
        (Map<Int64>, gift_sent_rewards),
        (Int64, increment),
        (Int64, max_gifts_per_request),
        (Int64, request_duration_seconds));

// RecordMap takes records as its values, so this wrapper is what makes a map of maps possible in
// `user_total_gift_counter`.
MESSAGE(ApiGuildGiftTotalPerUser, (Map<Int64>, total_per_user));

MESSAGE(ApiGuildGiftData,
        (RecordMap<ApiGuildGiftConfiguration>, config),
        (RecordList<ApiGuildGiftHelpRequest>, currently_active_user_requests),
        (RecordList<ApiGuildGiftHelpRequest>, pending_requests_oldest_first),
        (RecordList<ApiGuildGift>, received_gifts),
        (Map<Int64>, seconds_until_next_request),
        (String, user_guild_id),
        (RecordMap<ApiGuildGiftTotalPerUser>, user_total_gift_counter));

// POST /v2/guild_gift
MESSAGE(ApiGuildGiftSyncRequest, (String, config_id));

ENUMERATION(GuildGiftSyncResponseGuildGiftSyncResult, SUCCESS, NOT_IN_GUILD, FAILURE);

MESSAGE(ApiGuildGiftSyncResponse,
        (Optional<ApiGuildGiftData>, guild_gift_data),
        (GuildGiftSyncResponseGuildGiftSyncResult, result));

// POST /v2/guild_gift/ask
MESSAGE(ApiGuildGiftAskRequest, (String, config_id), (String, type));

// COOLDOWN goes with the waiting times in `seconds_until_next_request` of the gift data.
ENUMERATION(GuildGiftAskResponseGuildGiftAskResult, SUCCESS, FAILURE, COOLDOWN, NOT_IN_GUILD);

MESSAGE(ApiGuildGiftAskResponse,
        (Optional<ApiGuildGiftData>, guild_gift_data),
        (GuildGiftAskResponseGuildGiftAskResult, result));

// POST /v2/guild_gift/send
MESSAGE(ApiGuildGiftSendRequest, (String, config_id), (String, request_id));

ENUMERATION(GuildGiftSendResponseGuildGiftSendResult,
            SUCCESS,
            ALREADY_SENT,
            REQUEST_EXPIRED,
            GIFTS_LIMIT_REACHED,
            CANT_SEND_TO_ONESELF,
            NOT_IN_GUILD,
            FAILURE);

MESSAGE(ApiGuildGiftSendResponse,
        (Optional<ApiGuildGiftData>, guild_gift_data),
        (GuildGiftSendResponseGuildGiftSendResult, result),
        (Map<Int64>, rewards));

// POST /v2/guild_gift/claim
MESSAGE(ApiGuildGiftClaimRequest, (String, config_id), (List<String>, gift_ids));

ENUMERATION(GuildGiftClaimResponseGuildGiftClaimResult, SUCCESS, NOT_IN_GUILD, FAILURE);

// A claim can name several gifts, so go by `claimed_gift_ids` for those that were claimed.
MESSAGE(ApiGuildGiftClaimResponse,
        (List<String>, claimed_gift_ids),
        (Optional<ApiGuildGiftData>, guild_gift_data),
        (GuildGiftClaimResponseGuildGiftClaimResult, result));

}  // namespace Tavrin
