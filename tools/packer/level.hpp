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
    // The least and most cells of spare furniture on the shelf beyond the load, in thousandths of the free room.
    // A level whose flag ends it when every item is in has none.
    int leastSpares = 0;
    int mostSpares = 0;
};

struct Placement {
    const Item* item = nullptr;
    const Pose* pose = nullptr;
    Cell at;
    // On the shelf beyond the load: it has no place in the solution and is left out.
    bool isSpare = false;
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
    // In shelf order, each of the load with its place in the solution, and the spares among them.
    std::vector<Placement> shelf;
    // Indices into `shelf` of the load, in an order in which every item lands flush.
    std::vector<int> solution;
    Score score;

    // The room around the fixed items, which the load fills to the last cell; the game's fill is counted in it.
    int FreeCells() const {
        int cells = plan.truck.Volume();
        for (const Placement& placement : fixed) cells -= placement.item->CubeCount();
        return cells;
    }
    int SpareCount() const { return static_cast<int>(std::ranges::count_if(shelf, &Placement::isSpare)); }
    int LoadCount() const { return static_cast<int>(shelf.size()) - SpareCount(); }
};

}  // namespace packer
