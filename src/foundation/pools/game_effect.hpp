#pragma once

#include "engine/scene/component.hpp"

/// Returns its object to the scene-object pool a while after each time it is enabled.
class GameEffect : public engine::Component {
public:
    REFLECT(GameEffect, engine::Component)

    /// Its pool key. An effect without one is never recycled.
    std::string path;
    float durationTime = 1;

private:
    void OnEnable() override;
    void RecycleCallback();
};
