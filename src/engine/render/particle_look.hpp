#pragma once

#include "engine/motion/particle_system.hpp"

#include <cstdint>
#include <vector>

namespace engine {

inline constexpr int kParticleLookCount = static_cast<int>(ParticleLook::Ring) + 1;

// The opacity of a particle's shape: `size` rows of `size` bytes, from the top.
std::vector<std::uint8_t> PaintParticleLook(ParticleLook look, int size);

}  // namespace engine
