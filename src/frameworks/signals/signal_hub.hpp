#pragma once

#include "engine/core/reflect.hpp"
#include "frameworks/signals/signal.hpp"

#include <map>
#include <typeindex>

namespace Ostrel::SignalHub {

/// Keeps one object of each signal class, made on first request. The project installer binds one for the run.
class SignalHub : public engine::Reflected {
public:
    REFLECT(SignalHub, engine::Reflected)

    /// Forgets what is attached to the signals of any earlier hub.
    SignalHub();

    template <std::derived_from<ABaseSignal> T>
    T& Get() {
        std::unique_ptr<ABaseSignal>& signal = _signalsByType[typeid(T)];
        if (!signal) signal = std::make_unique<T>();
        return static_cast<T&>(*signal);
    }

    /// Empties every signal that the object subscribed to, the handlers of other objects included.
    void RemoveAllListeners(const engine::Tracked* attachedObject);

    /// Records that the object uses the signal.
    static void Attach(const engine::Tracked* attachedObject, ABaseSignal& signalObject);

private:
    std::map<std::type_index, std::unique_ptr<ABaseSignal>> _signalsByType;
};

}  // namespace Ostrel::SignalHub
