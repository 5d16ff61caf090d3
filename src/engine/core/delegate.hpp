#pragma once

#include "engine/core/handle.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Delegate;

/// A callback that never runs once its target is destroyed, and that can be compared.
///
///     {this, &Hud::Refresh}     a method; equal to any delegate of the same method and target
///     {this, [this] { ... }}    a lambda that ends with its owner; equal only to its own copies
///     [] { ... }                a lambda without an owner, so it must capture nothing that can die
///
/// Calling an empty or dead delegate does nothing and returns `R{}`.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F function) : _life(Lifetime::Forever()) {
        Bind(std::move(function));
    }

    template <class T, class F>
    Delegate(T* target, F function) : _life(LifetimeOf(target)), _target(target) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            Identify(function);
            _call = std::make_shared<Call>([target, function](Args... args) {
                return static_cast<R>((target->*function)(std::forward<Args>(args)...));
            });
        } else {
            Bind(std::move(function));
        }
    }

    template <class T, class F>
    Delegate(const Handle<T>& target, F function) : Delegate(target.Get(), std::move(function)) {}

    /// True while a call would run.
    explicit operator bool() const { return _life.IsAlive(); }
    Lifetime Life() const { return _life; }

    R operator()(Args... args) const {
        if (!_life.IsAlive()) return R();
        // The callback may overwrite the delegate that holds it.
        const std::shared_ptr<Call> call = _call;
        return (*call)(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._call == b._call) return true;
        return a._function != Identity{} && a._function == b._function && a._target == b._target && a._life == b._life;
    }

private:
    using Call = std::function<R(Args...)>;
    using Identity = std::array<std::uintptr_t, 2>;

    template <class F>
    void Bind(F function) {
        if constexpr (std::is_pointer_v<F>) Identify(function);
        _call = std::make_shared<Call>(std::move(function));
        if (!*_call) _life = {};
    }

    template <class Pointer>
    void Identify(Pointer function) {
        static_assert(sizeof function <= sizeof(Identity));
        std::memcpy(_function.data(), static_cast<const void*>(&function), sizeof function);
    }

    std::shared_ptr<Call> _call;
    Lifetime _life;
    const void* _target = nullptr;
    Identity _function{};
};

using Callback = Delegate<void()>;

}  // namespace engine
