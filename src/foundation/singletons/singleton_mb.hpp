#pragma once

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

/// A component of which a scene holds one. It is found on first access and never created.
template <class T>
class SingletonMB : public engine::Component {
public:
    /// None while no active object carries one.
    static engine::Handle<T> Instance() {
        if (*_instance) return *_instance;
        const auto found = engine::Service<engine::World>().FindAll<T>();
        if (found.size() > 1) {
            engine::Log::Warning("Il y a plusieurs managers du meme type sur la scène : {}", T::Type().name);
        }
        return *_instance = found.empty() ? nullptr : found.front();
    }

    static void SetActive(bool active) { Instance()->GetObject().SetActive(active); }

protected:
    virtual void OnDestroySpecific() {}

private:
    void OnDestroy() final { OnDestroySpecific(); }

    static inline engine::RunLocal<engine::Handle<T>> _instance;
};
