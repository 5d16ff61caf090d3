/*
 * Keeps the outline in the shared roster exactly while it is enabled.
 */
#include "engine/render/outline.hpp"

#include "engine/scene/roster.hpp"

namespace engine {

DESCRIBE(engine::Outline) { FIELDS(color, width, overAll); }

void Outline::OnEnable() { Service<Roster<Outline>>().Add(this); }

void Outline::OnDisable() { Service<Roster<Outline>>().Remove(this); }

}  // namespace engine
