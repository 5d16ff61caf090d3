#pragma once

#include "packer/shape.hpp"

#include <vector>

namespace packer {

// A truck's load as seen from above: how high each floor square is stacked. Cells that an item covers
// without filling them are lost.
class Bay {
public:
    explicit Bay(Cell size) : _size(size), _heights(size.x * size.z) {}

    Cell Size() const { return _size; }
    int HeightAt(int x, int z) const { return _heights[z * _size.x + x]; }

    // The first free cell of the lowest stack, from the cab towards the doors.
    Cell LowestCell() const;

    // How awkward the top of the load is: its steps, and above all its one-square pits and ledges.
    int Roughness() const;

    // Where a pose that is let down over a floor square comes to rest.
    Cell Landing(const Pose& pose, int x, int z) const;
    bool Encloses(const Pose& pose, Cell at) const;
    // Whether every column of the pose stands right on its stack.
    bool IsFlush(const Pose& pose, Cell at) const;
    // The empty cells that the pose would roof over.
    int GapsUnder(const Pose& pose, Cell at) const;
    // The pose's side faces that would touch a wall or the load.
    int Contacts(const Pose& pose, Cell at) const;

    void Put(const Pose& pose, Cell at);

private:
    int HeightOrWall(int x, int z) const;

    Cell _size;
    std::vector<int> _heights;
};

}  // namespace packer
