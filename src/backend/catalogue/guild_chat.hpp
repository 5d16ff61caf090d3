/*
 * Declares the bodies for reading a guild's event stream and for sending chat messages into it.
 * ApiGuildEventStreamRequestData selects the events wanted, and both send requests carry it too,
 * so their replies can bring `ordered_guild_events` without a separate sync. Each event has a type
 * and a matching data record.
 */
#pragma once

#include "backend/catalogue/live_ops.hpp"
#include "backend/wire/schema.hpp"

// A guild's stream of events, chat included. Sending a message also synchronises the stream.
namespace Tavrin {

MESSAGE(ApiFreeTextMessageSentEventData, (String, display_name), (String, message), (String, player_id));

// The two counts give the places left: with `max_gifts` 5 and `received_gifts` 2, three gifts are
// still open.
MESSAGE(ApiGiftRequestCreatedEventData,
        (String, display_name),
        (String, gift_request_id),
        (String, gift_type),
        (Int64, max_gifts),
        (String, player_id),
        (Int64, received_gifts));

MESSAGE(ApiPlayerJoinedEventData, (String, display_name), (String, player_id));

// The name travels with the event, as in the other four data records, so a departed player can be
// shown without a lookup.
MESSAGE(ApiPlayerLeftEventData, (String, display_name), (String, player_id));

// Only the message's number travels, so the client must hold the text for it.
MESSAGE(ApiPreDefinedMessageSentEventData, (String, display_name), (Int32, message_id), (String, player_id));

// A new kind of event needs a value here, a data record and an Optional field in ApiGuildEvent.
// Match them by name, as the values and the fields are in different orders.
ENUMERATION(ApiGuildEventType, PLAYER_JOINED, PLAYER_LEFT, GIFT_REQUEST_CREATED, PREDEFINED_MESSAGE, FREE_TEXT_MESSAGE);

// `type` tells which of the five data fields is filled.
MESSAGE(ApiGuildEvent,
        (Int64, created_at_timestamp),
        (Optional<ApiFreeTextMessageSentEventData>, free_text_message_event_data),
        (Optional<ApiGiftRequestCreatedEventData>, gift_request_created_event_data),
        (Optional<ApiPlayerJoinedEventData>, player_joined_event_data),
        (Optional<ApiPlayerLeftEventData>, player_left_event_data),
        (Optional<ApiPreDefinedMessageSentEventData>, pre_defined_message_event_data),
        (ApiGuildEventType, type));

MESSAGE(ApiGuildEventStreamRequestData,
        (List<ApiGuildEventType>, event_types),
        (Int64, last_sync_timestamp),
        (Int32, max_events),
        (Int32, max_predefined_message_id));

// POST /v2/guild_event_stream
MESSAGE(ApiGuildEventStreamSyncReq, (String, config_id), (Optional<ApiGuildEventStreamRequestData>, data));

ENUMERATION(ApiEventStreamStatus, EVENT_STREAM_SUCCESS, EVENT_STREAM_FEATURE_DISABLED);

MESSAGE(ApiGuildEventStreamSyncResp, (RecordList<ApiGuildEvent>, ordered_guild_events), (ApiEventStreamStatus, result));

// POST /v2/guild_chat/send_predefined_message
MESSAGE(ApiGuildChatSendPredefinedMessageReq,
        (String, config_id),
        (Optional<ApiGuildEventStreamRequestData>, data),
        (Int32, message_id));

// The result is the stream's status, which has no value for a refused message; the wait until the
// next one is given in seconds.
MESSAGE(ApiGuildChatSendPredefinedMessageResp,
        (RecordList<ApiGuildEvent>, ordered_guild_events),
        (ApiEventStreamStatus, result),
        (Int64, seconds_until_next_message));

// POST /v2/guild_chat/send_free_text_message
MESSAGE(ApiGuildChatSendFreeTextMessageReq,
        (String, config_id),
        (Optional<ApiGuildEventStreamRequestData>, data),
        (String, message));

// TOO_LONG and PROFANE let the client explain a refusal. There is no value for a disabled feature,
// unlike in ApiEventStreamStatus.
ENUMERATION(GuildChatSendFreeTextMessageRespFreeTextStatus, SUCCESS, FAILURE, TOO_LONG, PROFANE);

MESSAGE(ApiGuildChatSendFreeTextMessageResp,
        (RecordList<ApiGuildEvent>, ordered_guild_events),
        (GuildChatSendFreeTextMessageRespFreeTextStatus, result),
        (Int64, seconds_until_next_message));

// POST /v2/guild_event_stream/debug/cleanup
MESSAGE(ApiGuildEventStreamCleanupDebugReq);

MESSAGE(ApiGuildEventStreamCleanupDebugResp);

// POST /v2/guild_event_stream/debug/schedule
MESSAGE(ApiGuildEventStreamScheduleRoundDebugReq, (Optional<ApiScheduleRoundCommonData>, round));

}  // namespace Tavrin
