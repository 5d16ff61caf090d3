/*
 * Sends one fixed test notification through the platform's service, and on clearing logs the last
 * notification intent, if there is one, before cancelling everything.
 */
#include "screens/leftovers/mobile_notification_manager.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/notifications.hpp"

using namespace engine;

namespace Game {

DESCRIBE(Game::MobileNotificationManager) { IMPLEMENTS(IInitializable); }

void MobileNotificationManager::CreateAndroidNotification(const std::string& notificationId) {
    auto& notifications = Service<Notifications>();
    // The channel comes first: Android shows no notification whose channel has not been
    // registered. The id passed in names the channel, and Send gets the same one.
    notifications.RegisterChannel({.id = notificationId,
                                   .name = "Default_Channel",
                                   .description = "Generic notifications",
                                   .importance = NotificationChannel::Importance::High});
    notifications.Send({.title = "Base Game Notification!",
                        .text = "This is a test notification from the casual base game",
                        .fireTime = Service<Clock>().UtcNow() + 1},
                       notificationId);
}

void MobileNotificationManager::ClearAndroidNotification() {
    auto& notifications = Service<Notifications>();
    // Empty when there is no intent to tell of; then nothing is logged, but the cancelling below
    // still happens.
    if (const auto intent = notifications.LastIntent()) {
        Log::Info("AndroidNotificaiton id: {} Channel: {} Notification Title: {}", intent->id, intent->channel,
                  intent->notification.title);
    }
    notifications.CancelAll();
}

}  // namespace Game
