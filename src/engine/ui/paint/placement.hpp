#pragma once

#include <optional>

#include "engine/core/math.hpp"

namespace engine {

/// What a graphic inherits from the objects above it.
struct Placement {
    /// From the graphic's own space to its root canvas's.
    Mat4 toCanvas{1};
    float alpha = 1;
    bool greyed = false;
    /// Adds light instead of covering what is behind.
    bool additive = false;
    /// In the root canvas's space.
    std::optional<Rect> clip;
};

}  // namespace engine
