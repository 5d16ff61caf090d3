#pragma once

#include "engine/core/event.hpp"

namespace Ostrel::SignalHub {

/// What the hub knows of a signal, whatever it carries.
class ABaseSignal : public engine::Tracked {
public:
    virtual void RemoveAllListeners() = 0;

protected:
    void AttachTo(const engine::Tracked* attachedObject);
};

/// A message with its own class, of which a hub keeps one object: `struct RoundEnd : ASignal<bool> {};`.
template <class... Args>
class ASignal : public ABaseSignal {
public:
    using Handler = engine::Delegate<void(Args...)>;

    /// The attached object, which may be null, is the one that `SignalHub::RemoveAllListeners` will be given.
    void AddListener(const engine::Tracked* attachedObject, Handler handler) {
        _callback.Add(std::move(handler));
        AttachTo(attachedObject);
    }

    /// Subscribes a method of the attached object, or a lambda that ends with it.
    template <class T, class F>
        requires(!std::same_as<F, Handler>)
    void AddListener(T* attachedObject, F function) {
        AddListener(attachedObject, Handler(attachedObject, std::move(function)));
    }

    /// Removes the last occurrence.
    void RemoveListener(const Handler& handler) { _callback.Remove(handler); }
    void RemoveAllListeners() override { _callback.Clear(); }

    /// Calls the handlers that were subscribed when it began. An exception ends it and reaches the caller.
    void Dispatch(Args... args) const { _callback.Raise(args...); }

private:
    engine::Event<Args...> _callback;
};

}  // namespace Ostrel::SignalHub
