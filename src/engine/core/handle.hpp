#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Tracked;

/// Tells whether a tracked object is still alive. A slot is reused; its generation never is.
class Lifetime {
public:
    /// The lifetime of nothing: never alive.
    constexpr Lifetime() = default;
    static constexpr Lifetime Forever() { return {0, kForever}; }

    bool IsAlive() const {
        return _generation == kForever || (_generation != 0 && _table[_slot].generation == _generation);
    }
    friend bool operator==(Lifetime, Lifetime) = default;

private:
    friend class Tracked;
    struct Slot {
        Tracked* object;
        std::uint32_t generation;
    };
    static constexpr std::uint32_t kForever = UINT32_MAX;

    constexpr Lifetime(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    static constinit inline std::vector<Slot> _table;
    static constinit inline std::vector<std::uint32_t> _freeSlots;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of whatever a handle, callback, timer, tween or routine may outlive. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime Life() const { return _life; }
    /// Every tracked object of the process, for inspection tools.
    static std::vector<Tracked*> All();

protected:
    /// Ends the lifetime ahead of the destructor.
    void Retire();

private:
    Lifetime _life;
};

/// The lifetime of an object. One that is not tracked is taken to live for ever.
template <class T>
Lifetime LifetimeOf(const T* object) {
    if (object == nullptr) return {};
    if constexpr (std::derived_from<T, Tracked>) {
        return object->Life();
    } else if constexpr (std::is_polymorphic_v<T>) {
        const auto* tracked = dynamic_cast<const Tracked*>(object);
        return tracked != nullptr ? tracked->Life() : Lifetime::Forever();
    } else {
        return Lifetime::Forever();
    }
}

[[noreturn]] void ThrowDeadHandle(bool wasSet);

/// A weak reference. Once its object is destroyed it tests false and equals `nullptr`; using it then throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : _object(object), _life(LifetimeOf(object)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : _object(other.Get()), _life(other.Life()) {}

    /// The object, or null when there is none.
    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    Lifetime Life() const { return _life; }
    explicit operator bool() const { return _life.IsAlive(); }

    T* operator->() const {
        if (!_life.IsAlive()) ThrowDeadHandle(_object != nullptr);
        return _object;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another type, or none if it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* _object = nullptr;
    Lifetime _life;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace engine
