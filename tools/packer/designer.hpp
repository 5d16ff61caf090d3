#pragma once

#include "packer/level.hpp"

#include <vector>

namespace packer {

// A level for each plan, no two alike. Each has a seed of its own, so changing one plan rarely touches the
// other levels. Throws when a plan cannot be met.
std::vector<Level> DesignLevels(const Catalogue& catalogue, const std::vector<Plan>& plans);

}  // namespace packer
