#pragma once

#include "engine/core/random.hpp"
#include "packer/level.hpp"

#include <optional>
#include <vector>

namespace packer {

// Makes a level of a full load: fixes some items in the truck and shuffles the rest onto the shelf, with the spares
// that the plan asks for taken from `other`, another load of the same truck. None when the load would be a poor
// puzzle or misses the plan.
std::optional<Level> Arrange(const Plan& plan, std::vector<Placement> load, std::vector<Placement> other,
                             engine::Random& random);

}  // namespace packer
