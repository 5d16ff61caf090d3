#include "packer/shape.hpp"

#include <algorithm>
#include <stdexcept>

namespace packer {
namespace {

constexpr int kQuarterTurns = 4;

Cell SizeOf(const Cubes& cubes) {
    Cell size;
    for (const Cell& cube : cubes) {
        size = {std::max(size.x, cube.x + 1), std::max(size.y, cube.y + 1), std::max(size.z, cube.z + 1)};
    }
    return size;
}

// The turn of a tap: (x, y, z) goes to (-z, y, x), and the whole moves back to start at 0.
Cubes Turned(Cubes cubes) {
    const int depth = SizeOf(cubes).z;
    for (Cell& cube : cubes) cube = {depth - 1 - cube.z, cube.y, cube.x};
    return cubes;
}

// Sorted cubes reach each column from the bottom up.
std::vector<Column> ColumnsOf(const Cubes& sorted) {
    std::vector<Column> columns;
    for (const Cell& cube : sorted) {
        const auto column =
            std::ranges::find_if(columns, [&](const Column& c) { return c.x == cube.x && c.z == cube.z; });
        if (column == columns.end()) {
            columns.push_back({cube.x, cube.z, cube.y, cube.y + 1});
        } else if (column->top == cube.y) {
            ++column->top;
        } else {
            throw std::invalid_argument("a shape with a gap between two cubes of a column cannot be packed from above");
        }
    }
    return columns;
}

}  // namespace

std::vector<Pose> PosesOf(Cubes cubes) {
    std::vector<Pose> poses;
    for (int turns = 0; turns < kQuarterTurns; ++turns) {
        std::ranges::sort(cubes);
        if (std::ranges::find(poses, cubes, &Pose::cubes) == poses.end()) {
            poses.push_back({turns, cubes, SizeOf(cubes), ColumnsOf(cubes)});
        }
        cubes = Turned(std::move(cubes));
    }
    return poses;
}

}  // namespace packer
