#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <cstdint>

namespace engine {

/// A box in its object's space that rays can hit while it is running.
class BoxCollider : public Component {
public:
    REFLECT(BoxCollider, Component)

    Bounds LocalBounds() const { return {center - size * 0.5F, center + size * 0.5F}; }
    /// The other running colliders whose upright bounds in the world meet its own.
    std::vector<Handle<BoxCollider>> Overlapping() const;

    Vec3 center;
    Vec3 size{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct RayHit {
    Handle<BoxCollider> collider;
    Handle<Object> object;
    Vec3 point;
    float distance = 0;
};

inline constexpr std::uint32_t kEveryLayer = UINT32_MAX;

/// The nearest collider on one of the mask's layers (bit n is layer n). One that holds the origin is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask = kEveryLayer);

}  // namespace engine
