#pragma once

#include "engine/ui/paint/placement.hpp"

namespace engine {

class Painter;
class ParticleSystem;

/// Paints a system's particles flat on the canvas. The placement's transform starts from world space.
void PaintParticles(Painter& painter, const ParticleSystem& system, Placement placement);

}  // namespace engine
