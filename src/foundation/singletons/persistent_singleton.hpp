#pragma once

#include "engine/scene/object.hpp"

/// A component that is made on first access, on an object of its own that survives scene loads.
template <class T>
class PersistentSingleton : public engine::Component {
public:
    static T& instance() { return GetSingleton(); }

    static T& GetSingleton() {
        if (!*_instance) {
            const engine::Handle<engine::Object> holder = engine::Object::Create(T::Type().name);
            holder->KeepAcrossScenes();
            // Stored before it wakes, so that its own hooks can ask for it.
            holder->Add<T>([](T& made) { *_instance = &made; });
        }
        return **_instance;
    }

private:
    static inline engine::RunLocal<engine::Handle<T>> _instance;
};
