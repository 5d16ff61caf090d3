#pragma once

#include "engine/core/math.hpp"

#include <span>
#include <vector>

/// One cell of the grid.
struct BoxInfo {
    static constexpr int kFree = 0;
    static constexpr int kOccupied = 1;

    void SetType(int newType) { type = newType; }
    bool operator==(const BoxInfo&) const = default;

    int type = kFree;
};

/// Which cells of the truck, and of the air above it, are taken. It knows nothing of items or of the scene.
class OccupancyGrid {
public:
    using Cells = std::span<const engine::Int3>;

    OccupancyGrid() = default;
    explicit OccupancyGrid(engine::Int3 size);

    engine::Int3 Size() const { return _size; }
    bool Contains(engine::Int3 cell) const;
    /// Throws for a cell outside.
    BoxInfo& At(engine::Int3 cell);
    /// A cell outside is never occupied.
    bool IsOccupied(engine::Int3 cell) const;
    /// The occupied cells of the lowest layers.
    int CountOccupied(int layers) const;

    /// Whether all the cells are inside, free, and in the lowest layers.
    bool HasRoomFor(Cells cells, int layers) const;
    /// Where a shape, given as it would stand on the floor, comes to rest from a height. It falls if it is free
    /// there. If not, it goes on top of all in its columns, even when a gap lower down would hold it.
    int DropHeight(Cells onFloor, int from) const;

    bool operator==(const OccupancyGrid&) const = default;

private:
    std::size_t IndexOf(engine::Int3 cell) const;

    engine::Int3 _size{0};
    /// Layer by layer, from the floor.
    std::vector<BoxInfo> _cells;
};
