#pragma once

#include "engine/core/color.hpp"
#include "engine/render/view.hpp"

namespace engine {

// The daylight of a scene. With these defaults sky and sun add up to white on a face that looks up.
struct Light {
    Color sky{0.76F, 0.78F, 0.9F};
    Color ground{0.81F, 0.81F, 0.84F};
    Color sun{0.25F, 0.23F, 0.105F};
    // The way the sun shines, in degrees like a camera's: from the front right unless changed.
    float sunYaw = -58;
    float sunPitch = 52;
    // How far from the camera shadows are drawn. The shorter, the finer they are; 0 draws none.
    float shadowDistance = 32;

    Color fog;
    float fogStart = 0;
    float fogEnd = 0;  // 0 for no fog

    bool operator==(const Light&) const = default;

    Vec3 TowardsSun() const { return OrbitRotation(sunYaw, sunPitch) * -kForward; }
};

}  // namespace engine
