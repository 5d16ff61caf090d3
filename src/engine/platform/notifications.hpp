#pragma once

#include <optional>
#include <string>

namespace engine {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    double fireTime = 0;  ///< Unix seconds.
};

struct NotificationIntent {
    int id = 0;
    std::string channel;
    Notification notification;
};

/// A phone's local notifications. A service; this desktop form only logs at debug level, and a port or a test puts its
/// own in place with `Runtime::Emplace`.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel);
    virtual void Send(const Notification& notification, const std::string& channel);
    /// The notification that the game was opened from.
    virtual std::optional<NotificationIntent> LastIntent() const { return std::nullopt; }
    virtual void CancelAll();
};

}  // namespace engine
