#pragma once

#include "engine/scene/component.hpp"

/// A scene's one controller of its kind. The first to wake is the shared instance for as long as it lives; a later
/// one removes itself.
template <class T>
class SceneSingleton : public engine::Component {
public:
    /// None before it wakes, and after its scene has gone.
    static engine::Handle<T> sharedInstance() { return *_instance; }

protected:
    /// Only for the shared instance.
    virtual void OnBecameShared() {}

private:
    void OnWake() final {
        if (*_instance) {
            SetEnabled(false);
            Destroy();
            return;
        }
        *_instance = static_cast<T*>(this);
        OnBecameShared();
    }

    static inline engine::RunLocal<engine::Handle<T>> _instance;
};
