#pragma once

#include "engine/core/random.hpp"
#include "packer/level.hpp"

namespace packer {

// Plays the level several times as someone who has just learnt the controls: they see the next few items of
// the shelf, put one where it looks snug, never plan ahead and never take anything back.
Score MeasureNewcomer(const Level& level, int tries, engine::Random& random);

}  // namespace packer
