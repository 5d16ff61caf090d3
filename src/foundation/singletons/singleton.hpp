#pragma once

#include "engine/core/reflect.hpp"
#include "engine/core/runtime.hpp"

#include <memory>
#include <stdexcept>

/// A plain manager that is made on first access and lives for the run. It is no scene object, so whatever it keeps
/// of a scene it keeps by `Handle`. `T` declares `REFLECT(T, Singleton<T>)`.
template <class T>
class Singleton : public engine::Reflected {
public:
    static T& instance() {
        if (!_slot->current) _slot->owned.push_back(std::make_unique<T>());
        return static_cast<T&>(*_slot->current);
    }

    /// Makes the next access create a new instance. This one lives on to the end of the run.
    virtual void Dispose() { _slot->current = nullptr; }

protected:
    Singleton() {
        if (_slot->current) throw std::logic_error(T::Type().fullName + "Single case！");
        _slot->current = this;
    }

private:
    struct Slot {
        engine::Handle<Singleton> current;
        std::vector<std::unique_ptr<Singleton>> owned;
    };

    static inline engine::RunLocal<Slot> _slot;
};
