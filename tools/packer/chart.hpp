#pragma once

#include "packer/level.hpp"

#include <string>
#include <vector>

namespace packer {

// An SVG picture of the main levels: how full the newcomer gets each truck, above the length of its shelf.
std::string DifficultyChart(const std::vector<Level>& levels);

}  // namespace packer
