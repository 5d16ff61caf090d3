#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"

namespace engine {

// Holds its object, and so the camera on or under it, at a distance from a target and looking at it.
class OrbitRig : public Component {
public:
    REFLECT(OrbitRig, Component)

    // Takes its place now; otherwise it does so when enabled and late in every frame.
    void Place();

    Handle<Object> target;  // without one it stays round the last it had, at first the origin
    Vec3 anchorOffset{0};   // from the target to the point it looks at, along the world's axes
    float yaw = 0;          // degrees; below zero it goes round to the target's right
    float pitch = 45;
    float maxDistance = 18;

private:
    void OnEnable() override { Place(); }
    void OnLateUpdate() override { Place(); }

    Vec3 _anchor{0};
};

}  // namespace engine
