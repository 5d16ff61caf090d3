#pragma once

#include "engine/render/light.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Sets the daylight while it runs. The one enabled last holds; a scene without one has the default `Light`.
class Lighting : public Component, public Light {
public:
    REFLECT(Lighting, Component)

    static Light Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
