/*
 * Turns its object a little each frame, in proportion to the time passed.
 */
#include "puzzle/truck/rotate.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"

using namespace engine;

DESCRIBE(Rotate) { FIELDS(speed, eulerAngles); }

void Rotate::OnUpdate() {
    const Quat turn = FromEuler(eulerAngles * speed * Service<Clock>().Delta());
    // Normalizing keeps rounding errors from piling up over many frames.
    GetObject().SetLocalRotation(glm::normalize(GetObject().LocalRotation() * turn));
}
