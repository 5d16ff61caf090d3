/*
 * Turns the object first, then backs it away from the anchor along its new forward axis, which
 * leaves the anchor straight ahead.
 */
#include "engine/render/orbit_rig.hpp"

#include "engine/render/view.hpp"

namespace engine {

DESCRIBE(engine::OrbitRig) { FIELDS(target, anchorOffset, yaw, pitch, maxDistance); }

void OrbitRig::Place() {
    if (target) _anchor = target->Position();
    const Quat rotation = OrbitRotation(yaw, pitch);
    GetObject().SetRotation(rotation);
    GetObject().SetPosition(_anchor + anchorOffset - rotation * kForward * maxDistance);
}

}  // namespace engine
