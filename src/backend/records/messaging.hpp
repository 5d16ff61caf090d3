/*
 * Declares the data of debug push notifications and of a chat channel's history, which is read
 * page by page. A ChannelMessageList brings cursors along with its messages, and
 * ListChannelMessagesRequest has the member that takes one back.
 */
#pragma once

#include "backend/wire/schema.hpp"

// Push notifications and the messages of a chat channel.
namespace TavrinHttp {

MESSAGE(OneSignalSendStringNotificationDebugRequest, (Map<std::string>, content));

MESSAGE(OneSignalSendStringNotificationDebugResponse);

MESSAGE(OneSignalSendTemplateNotificationDebugRequest, (Map<std::string>, tags), (String, template_id));

MESSAGE(OneSignalSendTemplateNotificationDebugResponse);

// `limit` and `forward` are optional, so leaving them out is distinct from sending 0 or false.
MESSAGE(ListChannelMessagesRequest,
        (String, channel_id),
        (Optional<Int32>, limit),
        (Optional<bool>, forward),
        (String, cursor));

// An absent `code` or `persistent` is likewise not the same as 0 or false.
MESSAGE(ChannelMessage,
        (String, channel_id),
        (String, message_id),
        (Optional<Int32>, code),
        (String, sender_id),
        (String, content),
        (String, create_time),
        (String, update_time),
        (Optional<bool>, persistent),
        (String, room_name),
        (String, group_id),
        (String, user_id_one),
        (String, user_id_two));

MESSAGE(ChannelMessageList,
        (List<ChannelMessage>, messages),
        (String, next_cursor),
        (String, prev_cursor),
        (String, cacheable_cursor));

}  // namespace TavrinHttp
