/*
 * Writes one debug line for each call and keeps no state: channels are not remembered, and a
 * notification's fireTime schedules nothing.
 */
#include "engine/platform/notifications.hpp"

#include "engine/core/log.hpp"

namespace engine {

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    Log::Debug("Notification channel {}: {}", channel.id, channel.name);
}

void Notifications::Send(const Notification& notification, const std::string& channel) {
    Log::Debug("Notification on {}, not shown on a desktop: {}", channel, notification.title);
}

void Notifications::CancelAll() { Log::Debug("Notifications cancelled"); }

}  // namespace engine
