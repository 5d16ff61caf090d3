#pragma once

#include "engine/scene/component.hpp"

/// Carries out the boosters on the level in play. It lives with the puzzle scene.
class BoostersLogic : public engine::Component {
public:
    REFLECT(BoostersLogic, engine::Component)

    /// None in a scene without boosters.
    static engine::Handle<BoostersLogic> sharedInstance() { return *_instance; }

    /// The extra cells that the crunched items in the truck stand for. Each new grid starts it from 0.
    int crunshedExtraItemsCount = 0;
    bool isAutoFitting = false;

private:
    void OnWake() override;

    static inline engine::RunLocal<engine::Handle<BoostersLogic>> _instance;
};
