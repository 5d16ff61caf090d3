/*
 * Declares an injectable service with an empty Init; its two operations are static, so they need
 * no instance and share no state.
 */
#pragma once

#include "frameworks/injection/lifecycle.hpp"

namespace Game {

/// Sends and clears a test notification.
class MobileNotificationManager : public engine::Reflected, public Ostrel::InjectionFramework::IInitializable {
public:
    REFLECT(MobileNotificationManager, engine::Reflected)

    void Init() override {}

    static void CreateAndroidNotification(const std::string& notificationId);
    static void ClearAndroidNotification();
};

}  // namespace Game
