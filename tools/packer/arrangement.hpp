#pragma once

#include "engine/core/random.hpp"
#include "packer/level.hpp"

#include <optional>
#include <vector>

namespace packer {

// Makes a level of a full load: fixes some items in the truck and shuffles the rest onto the shelf. None when
// the load would be a poor puzzle or misses the plan.
std::optional<Level> Arrange(const Plan& plan, std::vector<Placement> load, engine::Random& random);

}  // namespace packer
