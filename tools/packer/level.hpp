#pragma once

#include "packer/catalogue.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace packer {

// What a level is asked to be.
struct Plan {
    std::string_view table;
    int id = 0;
    Cell truck;
    int shelfItems = 0;
    int fixedItems = 0;
    // The least numbers of such items on the shelf.
    int splittableItems = 0;
    int steppedItems = 0;
    // The newcomer's mean fill to aim at, in thousandths.
    int fill = 0;
};

struct Placement {
    const Item* item = nullptr;
    const Pose* pose = nullptr;
    Cell at;
};

inline int CountOf(const std::vector<Placement>& placements, bool (Item::*is)() const) {
    return static_cast<int>(std::ranges::count_if(placements, is, &Placement::item));
}

// How the simulated newcomer fared over all tries, in thousandths.
struct Score {
    int meanFill = 0;
    // The share of tries that filled enough to finish an ordinary level.
    int passRate = 0;
};

struct Level {
    Plan plan;
    std::vector<Placement> fixed;
    // In shelf order, each with its place in the solution.
    std::vector<Placement> shelf;
    // Indices into `shelf`, in an order in which every item lands flush.
    std::vector<int> solution;
    Score score;

    int FreeCells() const {
        int cells = 0;
        for (const Placement& placement : shelf) cells += placement.item->CubeCount();
        return cells;
    }
};

}  // namespace packer
