/*
 * Declares the in-game notification with its list, and the debug messages that send one in the
 * game or as a push through OneSignal.
 */
#pragma once

#include "backend/wire/schema.hpp"

// In-game and push notifications.
namespace Tavrin {

// Names a sender but no receiver, which is why the debug request adds `target_user_id` beside it.
MESSAGE(ApiNotification,
        (Int32, code),
        (String, content),
        (String, create_time),
        (String, id),
        (bool, persistent),
        (String, sender_id),
        (String, subject));

// POST /v2/debug/notification/send
MESSAGE(ApiDebugNotification, (Optional<ApiNotification>, notification), (String, target_user_id));

// POST /v2/one_signal/send_string
MESSAGE(ApiOneSignalSendStringNotificationDebugRequest, (Map<String>, content));

// POST /v2/one_signal/send_template
MESSAGE(ApiOneSignalSendTemplateNotificationDebugRequest, (Map<String>, tags), (String, template_id));

// Has no fields, so the reply body says nothing about delivery.
MESSAGE(ApiOneSignalSendStringNotificationDebugResponse);

MESSAGE(ApiOneSignalSendTemplateNotificationDebugResponse);

// The reply of GET /v2/notification
MESSAGE(ApiNotificationList, (String, cacheable_cursor), (RecordList<ApiNotification>, notifications));

}  // namespace Tavrin
