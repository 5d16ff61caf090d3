#pragma once

#include "packer/level.hpp"

#include <string>
#include <vector>

namespace packer {

struct Output {
    // From the repository's root.
    std::string path;
    std::string text;
};

// Every file that the packer owns: the item table, the level tables, the solutions and the difficulty chart.
std::vector<Output> OutputsOf(const Catalogue& catalogue, const std::vector<Level>& levels);

}  // namespace packer
