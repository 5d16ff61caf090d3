#pragma once

#include "engine/ui/layout/layout.hpp"

namespace engine {

/// Gives every child one cell, row by row from the top left.
class GridLayout : public Layout {
public:
    REFLECT(GridLayout, Layout)

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 is as many as fit.
    int columns = 0;
    /// The first row is the lowest.
    bool fromBottom = false;

private:
    void Arrange(std::span<Object* const> children) override;
};

}  // namespace engine
