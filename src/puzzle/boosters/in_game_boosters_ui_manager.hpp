#pragma once

#include "engine/scene/component.hpp"

/// The booster bar. It lives with the puzzle scene.
class InGameBoostersUIManager : public engine::Component {
public:
    REFLECT(InGameBoostersUIManager, engine::Component)

    /// None in a scene without boosters.
    static engine::Handle<InGameBoostersUIManager> sharedInstance() { return *_instance; }

    /// The bar has the player's attention, and the puzzle ignores the pointer.
    bool inUse = false;

private:
    void OnWake() override;

    static inline engine::RunLocal<engine::Handle<InGameBoostersUIManager>> _instance;
};
