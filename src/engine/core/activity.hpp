#pragma once

#include "engine/core/event.hpp"
#include "engine/core/json.hpp"

namespace engine {

/// Announces what leaves the game, so that a scripted run can observe what it cannot hear or feel.
struct Activity {
    struct Entry {
        std::string kind;  ///< "analytics", "ad", "sound" or "haptic"
        std::string name;
        Json properties = Json::Object();
    };

    void Report(const Entry& entry) const { onEntry.Raise(entry); }

    Event<const Entry&> onEntry;
};

}  // namespace engine
