#pragma once

#include "engine/core/delegate.hpp"

#include <vector>

namespace engine {

/// An ordered list of handlers. A handler whose target is destroyed drops out by itself, so unsubscribing on
/// destruction is never needed for safety.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        std::erase_if(_handlers, [](const Handler& other) { return !other; });
        if (handler) _handlers.push_back(std::move(handler));
    }

    /// Removes the last occurrence, if there is one.
    void Remove(const Handler& handler) {
        for (auto at = _handlers.end(); at != _handlers.begin();) {
            if (*--at == handler) {
                _handlers.erase(at);
                return;
            }
        }
    }

    /// Raises `to` as well, for as long as `owner` lives; `to` must live as long.
    template <class T>
    void Relay(T* owner, const Event& to) {
        Add({owner, [&to](Args... args) { to.Raise(args...); }});
    }

    void Clear() { _handlers.clear(); }

    bool IsEmpty() const {
        for (const Handler& handler : _handlers) {
            if (handler) return false;
        }
        return true;
    }

    /// Calls the handlers that were subscribed when it began. An exception ends it and reaches the caller.
    void Raise(Args... args) const {
        const std::vector<Handler> snapshot = _handlers;
        for (const Handler& handler : snapshot) handler(args...);
    }

private:
    std::vector<Handler> _handlers;
};

}  // namespace engine
