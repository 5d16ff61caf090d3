#pragma once

#include "engine/core/event.hpp"
#include "foundation/events/game_event.hpp"

#include <stdexcept>

class CEvent;

/// The puzzle scene's messenger. An event's first listener fixes its argument types, and using others throws.
/// Listeners run at once and in order, and their exceptions reach the sender. One whose target is destroyed is
/// passed over.
///
///     EventCenter::AddListener(EGameEvent::Input_IsCanHandleInput, this, &InputManager::OnHandleInput);
///     EventCenter::Broadcast(EGameEvent::Input_IsCanHandleInput, true);
class EventCenter {
public:
    struct ListenerException : std::logic_error {
        using logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using logic_error::logic_error;
    };

    template <class... Args>
    static void AddListener(EGameEvent eventType, engine::Delegate<void(Args...)> handler) {
        static_cast<Listeners<Args...>&>(OpenForAdding(eventType, std::make_unique<Listeners<Args...>>()))
            .event.Add(std::move(handler));
    }
    template <class T, class... Args>
    static void AddListener(EGameEvent eventType, std::type_identity_t<T>* target, void (T::*method)(Args...)) {
        AddListener(eventType, engine::Delegate<void(std::decay_t<Args>...)>(target, method));
    }

    /// Throws when the event has no listeners at all.
    template <class... Args>
    static void RemoveListener(EGameEvent eventType, const engine::Delegate<void(Args...)>& handler) {
        auto& event = static_cast<Listeners<Args...>&>(OpenForRemoving(eventType, Listeners<Args...>())).event;
        event.Remove(handler);
        if (event.IsEmpty()) Drop(eventType);
    }
    template <class T, class... Args>
    static void RemoveListener(EGameEvent eventType, std::type_identity_t<T>* target, void (T::*method)(Args...)) {
        RemoveListener(eventType, engine::Delegate<void(std::decay_t<Args>...)>(target, method));
    }
    static bool HasListeners(EGameEvent eventType) { return Find(eventType) != nullptr; }

    template <class... Args>
    static void Broadcast(EGameEvent eventType, Args... args) {
        const AnyListeners* listeners = Find(eventType);
        if (listeners == nullptr) return;
        const auto* matching = dynamic_cast<const Listeners<Args...>*>(listeners);
        if (matching == nullptr) ThrowWrongBroadcast(eventType);
        matching->event.Raise(args...);
    }
    static void SendEvent(const CEvent& evt);

    static void MarkAsPermanent(EGameEvent eventType);
    /// Drops the listeners of every event that is not permanent.
    static void Cleanup();
    /// Writes the table to the log.
    static void PrEGameEventEventTable();

private:
    struct AnyListeners {
        virtual ~AnyListeners() = default;
        virtual int Arity() const = 0;
    };
    template <class... Args>
    struct Listeners : AnyListeners {
        int Arity() const override { return sizeof...(Args); }
        engine::Event<Args...> event;
    };
    struct Table;

    static AnyListeners* Find(EGameEvent eventType);
    static AnyListeners& OpenForAdding(EGameEvent eventType, std::unique_ptr<AnyListeners> fresh);
    static AnyListeners& OpenForRemoving(EGameEvent eventType, const AnyListeners& like);
    static void Drop(EGameEvent eventType);
    [[noreturn]] static void ThrowWrongBroadcast(EGameEvent eventType);
};
