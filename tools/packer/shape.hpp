#pragma once

#include <compare>
#include <vector>

namespace packer {

// A place in the truck's grid, or a size in cells: x across, y up, z into the truck.
struct Cell {
    int x = 0;
    int y = 0;
    int z = 0;

    int Volume() const { return x * y * z; }
    auto operator<=>(const Cell&) const = default;
};

using Cubes = std::vector<Cell>;

// The cubes of one floor square of an item. They must be unbroken from `bottom` to below `top`.
struct Column {
    int x;
    int z;
    int bottom;
    int top;
};

// A shape after some taps.
struct Pose {
    int turns = 0;
    Cubes cubes;
    Cell size;
    std::vector<Column> columns;
};

// The poses that differ from each other, each with the fewest turns that give it. The first is unturned.
std::vector<Pose> PosesOf(Cubes cubes);

}  // namespace packer
