#pragma once

#include "engine/core/math.hpp"

#include <optional>

class CarData;

/// How a truck of some size stands in its level.
struct TruckSizing {
    /// The pose of the truck's root. Both are 0 along an axis whose size no truck has.
    engine::Vec3 position{0};
    engine::Vec3 scale{0};
    std::optional<int> variant;
    /// Where the grid begins along x, and how far off the camera stands; absent for a width that no truck has.
    std::optional<float> gridX;
    std::optional<float> cameraDistance;
};

/// Whether there is a truck of that many cells.
bool IsTruckSize(engine::Int3 cells);

/// With `variety`, some sizes have a visual variant of their own.
TruckSizing SizingFor(engine::Int3 cells, bool variety);

/// Gives the truck its variant and its pose, and fits it round the cells.
void SizeTruck(CarData& car, engine::Int3 cells, const TruckSizing& sizing);
