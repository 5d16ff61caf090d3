#pragma once

#include "backend/catalogue/accounts.hpp"
#include "backend/wire/schema.hpp"

// Friends, chat channels and realtime matches.
namespace Tavrin {

// POST /v2/friend
MESSAGE(ApiAddFriendsRequest, (List<String>, ids));

// POST /v2/friend/block
MESSAGE(ApiBlockFriendsRequest, (List<String>, ids));

MESSAGE(ApiFriend, (Int32, state), (String, update_time), (Optional<ApiUser>, user));

// The reply of GET /v2/friend
MESSAGE(ApiFriendList, (String, cursor), (RecordList<ApiFriend>, friends));

MESSAGE(ApiChannelMessage,
        (String, channel_id),
        (Int32, code),
        (String, content),
        (String, create_time),
        (String, group_id),
        (String, message_id),
        (bool, persistent),
        (String, room_name),
        (String, sender_id),
        (String, update_time),
        (String, user_id_one),
        (String, user_id_two));

// The reply of GET /v2/channel/{channelId}
MESSAGE(ApiChannelMessageList,
        (String, cacheable_cursor),
        (RecordList<ApiChannelMessage>, messages),
        (String, next_cursor),
        (String, prev_cursor));

MESSAGE(ApiMatch,
        (bool, authoritative),
        (String, handler_name),
        (String, label),
        (String, match_id),
        (Int32, size),
        (Int32, tick_rate));

// The reply of GET /v2/match
MESSAGE(ApiMatchList, (RecordList<ApiMatch>, matches));

}  // namespace Tavrin
