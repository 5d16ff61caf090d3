#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

/// Keeps its object turning about its own axes, by `eulerAngles` times `speed` degrees a second.
class Rotate : public engine::Component {
public:
    REFLECT(Rotate, engine::Component)

    float speed = 0;
    engine::Vec3 eulerAngles{0};

private:
    void OnUpdate() override;
};
