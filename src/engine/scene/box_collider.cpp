#include "engine/scene/box_collider.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"

namespace engine {

DESCRIBE(engine::BoxCollider) { FIELDS(center, size); }

void BoxCollider::OnEnable() { Service<Roster<BoxCollider>>().Add(this); }

void BoxCollider::OnDisable() { Service<Roster<BoxCollider>>().Remove(this); }

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : Service<Roster<BoxCollider>>()) {
        Object& object = collider->GetObject();
        const Vec3 scale = object.WorldScale();
        if ((layerMask >> object.layer & 1U) == 0 || scale.x * scale.y * scale.z == 0) continue;
        const Vec3 origin = object.ToLocal(ray.origin);
        const Bounds box{collider->center - collider->size * 0.5F, collider->center + collider->size * 0.5F};
        const std::optional<float> distance = box.Entry({origin, object.ToLocal(ray.At(1)) - origin});
        if (distance && *distance <= maxDistance) {
            maxDistance = *distance;
            nearest = RayHit{collider, &object, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace engine
