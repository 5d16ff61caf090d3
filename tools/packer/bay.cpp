/*
 * Keeps a height for each floor square and answers how a pose would sit on them. A caller tries a
 * pose with Landing, judges the spot with the const queries, and commits it with Put, the only
 * method here that changes the heights. Nothing checks ranges, so the pose's columns must lie over
 * the floor.
 */
#include "packer/bay.hpp"

#include <algorithm>

namespace packer {

Cell Bay::LowestCell() const {
    // Starts at the roof, so a full bay returns this cell with y equal to the bay's height. The
    // strict comparison below keeps the first of equal stacks, from the highest z down.
    Cell lowest{0, _size.y, 0};
    for (int z = _size.z - 1; z >= 0; --z) {
        for (int x = 0; x < _size.x; ++x) {
            if (HeightAt(x, z) < lowest.y) lowest = {x, HeightAt(x, z), z};
        }
    }
    return lowest;
}

int Bay::Roughness() const {
    // By how many of a square's four neighbours are not level with it.
    constexpr int kCosts[] = {0, 0, 1, 2, 5};
    int roughness = 0;
    for (int z = 0; z < _size.z; ++z) {
        for (int x = 0; x < _size.x; ++x) {
            const int height = HeightAt(x, z);
            // A full square takes no more items, so its edges do not matter.
            if (height == _size.y) continue;
            const auto differs = [&](int nearX, int nearZ) { return HeightOrWall(nearX, nearZ) != height ? 1 : 0; };
            roughness += kCosts[differs(x - 1, z) + differs(x + 1, z) + differs(x, z - 1) + differs(x, z + 1)];
        }
    }
    return roughness;
}

Cell Bay::Landing(const Pose& pose, int x, int z) const {
    int y = 0;
    // The column that touches first decides. Over stacks of 2 and 0, bottoms of 1 and 0 ask for 1
    // and 0, so the pose rests at 1.
    for (const Column& column : pose.columns) y = std::max(y, HeightAt(x + column.x, z + column.z) - column.bottom);
    return {x, y, z};
}

bool Bay::Encloses(const Pose& pose, Cell at) const {
    return at.x >= 0 && at.x + pose.size.x <= _size.x && at.y >= 0 && at.y + pose.size.y <= _size.y && at.z >= 0 &&
           at.z + pose.size.z <= _size.z;
}

bool Bay::IsFlush(const Pose& pose, Cell at) const {
    return std::ranges::all_of(pose.columns, [&](const Column& column) {
        return HeightAt(at.x + column.x, at.z + column.z) == at.y + column.bottom;
    });
}

int Bay::GapsUnder(const Pose& pose, Cell at) const {
    int gaps = 0;
    for (const Column& column : pose.columns) gaps += at.y + column.bottom - HeightAt(at.x + column.x, at.z + column.z);
    return gaps;
}

int Bay::Contacts(const Pose& pose, Cell at) const {
    int contacts = 0;
    for (const Column& column : pose.columns) {
        const auto against = [&](int x, int z) {
            // Counts the part of the column's side that the neighbour covers. At y 1, a column
            // from 0 to 2 beside a stack of 3 touches 2 faces, beside a stack of 2 only one.
            return std::clamp(HeightOrWall(x, z) - at.y, column.bottom, column.top) - column.bottom;
        };
        const int x = at.x + column.x;
        const int z = at.z + column.z;
        contacts += against(x - 1, z) + against(x + 1, z) + against(x, z - 1) + against(x, z + 1);
    }
    return contacts;
}

void Bay::Put(const Pose& pose, Cell at) {
    for (const Column& column : pose.columns)
        _heights[(at.z + column.z) * _size.x + at.x + column.x] = at.y + column.top;
}

int Bay::HeightOrWall(int x, int z) const {
    const bool isWall = x < 0 || x >= _size.x || z < 0 || z >= _size.z;
    return isWall ? _size.y : HeightAt(x, z);
}

}  // namespace packer
