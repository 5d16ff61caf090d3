#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class ModelView;
}

/// The player's truck on the map, in the skin that is chosen in the shop. It lives under the current stage.
class SagaTruck : public engine::Component {
public:
    REFLECT(SagaTruck, engine::Component)

    /// Waits before the previous stage, then drives up to this one.
    void DriveTo(int stage, float delay, float seconds);

    engine::Handle<engine::ModelView> view;
    /// Lies flat on the road, and turns with the truck.
    engine::Handle<engine::Object> shadow;

private:
    void OnStart() override;
    void ShowChosenSkin();
    void StandAt(int stage, float stagesOn);
};
