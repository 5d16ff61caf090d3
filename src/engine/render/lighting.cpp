/*
 * Keeps the enabled daylights in a roster shared as a service and hands out a copy of the light
 * values of the one at its end.
 */
#include "engine/render/lighting.hpp"

#include "engine/scene/roster.hpp"

namespace engine {

DESCRIBE(engine::Lighting) { FIELDS(sky, ground, sun, sunYaw, sunPitch, shadowDistance, fog, fogStart, fogEnd); }

Light Lighting::Current() {
    const Roster<Lighting>& running = Service<Roster<Lighting>>();
    // An empty roster has no last element to step back to.
    if (running.begin() == running.end()) return {};
    return **std::prev(running.end());
}

void Lighting::OnEnable() { Service<Roster<Lighting>>().Add(this); }

void Lighting::OnDisable() { Service<Roster<Lighting>>().Remove(this); }

}  // namespace engine
