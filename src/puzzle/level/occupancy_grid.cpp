/*
 * Keeps the cells of a box in one flat array and answers whether shapes fit or where they come to
 * rest.
 */
#include "puzzle/level/occupancy_grid.hpp"

#include <algorithm>
#include <stdexcept>

using namespace engine;

OccupancyGrid::OccupancyGrid(Int3 size) : _size(size), _cells(static_cast<std::size_t>(size.x) * size.y * size.z) {}

bool OccupancyGrid::Contains(Int3 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < _size.x && cell.y < _size.y && cell.z < _size.z;
}

BoxInfo& OccupancyGrid::At(Int3 cell) {
    if (!Contains(cell)) throw std::out_of_range("The cell is outside the grid");
    return _cells[IndexOf(cell)];
}

bool OccupancyGrid::IsOccupied(Int3 cell) const {
    return Contains(cell) && _cells[IndexOf(cell)].type == BoxInfo::kOccupied;
}

int OccupancyGrid::CountOccupied(int layers) const {
    // The index of a layer's first cell is also the number of cells below it: in a 3 by 4 by 5
    // grid, two layers are (2 * 5 + 0) * 3 = 30 cells.
    const auto lowest = std::span(_cells).first(IndexOf({0, std::min(layers, _size.y), 0}));
    return static_cast<int>(std::ranges::count(lowest, BoxInfo::kOccupied, &BoxInfo::type));
}

bool OccupancyGrid::HasRoomFor(Cells cells, int layers) const {
    return std::ranges::all_of(cells,
                               [&](Int3 cell) { return Contains(cell) && cell.y < layers && !IsOccupied(cell); });
}

int OccupancyGrid::DropHeight(Cells onFloor, int from) const {
    const auto isBlockedAt = [&](int height) {
        return std::ranges::any_of(onFloor, [&](Int3 cell) { return IsOccupied(cell + Int3(0, height, 0)); });
    };
    // If blocked, the search starts above the grid, where nothing is occupied, and sinks until it
    // meets the highest obstacle.
    int height = isBlockedAt(from) ? _size.y : std::max(from, 0);
    while (height > 0 && !isBlockedAt(height - 1)) --height;
    return height;
}

std::size_t OccupancyGrid::IndexOf(Int3 cell) const {
    // x runs fastest, then z, then y. CountOccupied needs each layer to be contiguous.
    return (static_cast<std::size_t>(cell.y) * _size.z + cell.z) * _size.x + cell.x;
}
