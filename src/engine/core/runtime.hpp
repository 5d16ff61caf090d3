#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// One run of the program: it owns every service and every value that lives as long as the run.
///
/// Nothing else holds mutable state for longer than a scene, so a test restarts the game by making a new
/// runtime, and two devices can share a process. A new runtime becomes the current one; services are made on
/// first use and destroyed in reverse order. Main thread only.
class Runtime {
public:
    /// Makes a runtime the current one for a block.
    class Scope {
    public:
        explicit Scope(Runtime& runtime) : _previous(std::exchange(_current, &runtime)) {}
        ~Scope() { _current = _previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Runtime* _previous;
    };

    Runtime() { _current = this; }
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool Exists() { return _current != nullptr; }
    static Runtime& Current() {
        if (_current == nullptr) ThrowMissing();
        return *_current;
    }

    /// The service of that type, made now if this is its first use.
    template <class T>
    T& Get() {
        T* service = Find<T>();
        return service != nullptr ? *service : Emplace<T>();
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(At(SlotOf<T>()));
    }

    /// Makes the service from arguments, or as a subclass. Throws if it exists already.
    template <class T, class Actual = T, class... Args>
    Actual& Emplace(Args&&... args) {
        auto service = std::make_unique<Actual>(std::forward<Args>(args)...);
        Actual& made = *service;
        Store(SlotOf<T>(), Own<T>(std::move(service)));
        return made;
    }

private:
    template <class T>
    friend class RunLocal;
    using Owned = std::unique_ptr<void, void (*)(void*)>;

    template <class T>
    static Owned Own(std::unique_ptr<T> value) {
        return {value.release(), [](void* owned) { delete static_cast<T*>(owned); }};
    }
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    [[noreturn]] static void ThrowMissing();
    void* At(std::size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
    void Store(std::size_t slot, Owned value);

    static inline Runtime* _current = nullptr;
    std::vector<void*> _slots;
    std::vector<std::pair<std::size_t, Owned>> _owned;
};

/// The current run's service of that type.
template <class T>
T& Service() {
    return Runtime::Current().Get<T>();
}

/// A static variable that starts afresh, as `T{}`, in every run: `static inline RunLocal<Config> config;`.
template <class T>
class RunLocal {
public:
    RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& operator*() const {
        Runtime& runtime = Runtime::Current();
        if (runtime.At(_slot) == nullptr) runtime.Store(_slot, Runtime::Own(std::make_unique<T>()));
        return *static_cast<T*>(runtime.At(_slot));
    }
    T* operator->() const { return &**this; }

private:
    std::size_t _slot = Runtime::NewSlot();
};

}  // namespace engine
