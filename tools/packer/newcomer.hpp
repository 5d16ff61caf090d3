#pragma once

#include "engine/core/random.hpp"
#include "packer/level.hpp"

#include <cstddef>

namespace packer {

// How a simulated player picks an item and a place. They never plan ahead and never take anything back.
struct Habits {
    // The items at the front of the shelf that they weigh against each other.
    std::size_t itemsInSight = 1;
    // How much better a later item's best place must look, in touching faces, before they pass over the front one.
    int frontBias = 0;
    // The most taps they try on an item before dragging it.
    int mostTurns = 3;
    // How far off their sense of a place is, in touching faces.
    int misjudgement = 0;
    // In a hundred drops, how many land a cell short of the aim, towards the doors where the drag begins.
    int slips = 0;
};

// As the testers played their first jobs: they took the item at the front of the shelf each time, tried it as it
// came and turned once, placed it roughly and now and then let go a cell early. One who saw the next three items
// and tried every turn passed nearly every level that real newcomers lost half the time.
inline constexpr Habits kNewcomer{.itemsInSight = 1, .mostTurns = 1, .misjudgement = 6, .slips = 10};

// Plays the level `tries` times with those habits.
Score MeasureNewcomer(const Level& level, int tries, engine::Random& random, const Habits& habits = kNewcomer);

}  // namespace packer
