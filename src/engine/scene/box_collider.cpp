/*
 * Keeps the running colliders in a shared roster, which the enable and disable hooks maintain, and
 * scans all of it for each query. Overlaps are tested between upright bounds in the world, but
 * rays in each box's own space, so a turned box is hit exactly.
 */
#include "engine/scene/box_collider.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"

namespace engine {

DESCRIBE(engine::BoxCollider) { FIELDS(center, size); }

void BoxCollider::OnEnable() { Service<Roster<BoxCollider>>().Add(this); }

void BoxCollider::OnDisable() { Service<Roster<BoxCollider>>().Remove(this); }

std::vector<Handle<BoxCollider>> BoxCollider::Overlapping() const {
    const Bounds own = LocalBounds().Transformed(GetObject().WorldMatrix());
    std::vector<Handle<BoxCollider>> met;
    for (BoxCollider* other : Service<Roster<BoxCollider>>()) {
        const Bounds bounds = other->LocalBounds().Transformed(other->GetObject().WorldMatrix());
        // The extent of the common region, negative along an axis with a gap. Boxes that merely
        // touch share 0 and do not meet.
        const Vec3 shared = glm::min(own.max, bounds.max) - glm::max(own.min, bounds.min);
        if (other != this && shared.x > 0 && shared.y > 0 && shared.z > 0) met.emplace_back(other);
    }
    return met;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : Service<Roster<BoxCollider>>()) {
        Object& object = collider->GetObject();
        const Vec3 scale = object.WorldScale();
        if ((layerMask >> object.layer & 1U) == 0 || scale.x * scale.y * scale.z == 0) continue;
        const Vec3 origin = object.ToLocal(ray.origin);
        // The local direction is not normalised, so the distance still counts along the world ray:
        // at scale 2 both the box and the direction halve.
        const std::optional<float> distance =
            collider->LocalBounds().Entry({origin, object.ToLocal(ray.At(1)) - origin});
        if (distance && *distance <= maxDistance) {
            maxDistance = *distance;
            nearest = RayHit{collider, &object, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace engine
