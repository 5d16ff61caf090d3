#pragma once

#include "engine/ui/layout/layout.hpp"

namespace engine {

/// What rows and columns share.
class LineLayout : public Layout {
public:
    REFLECT(LineLayout, Layout)

    float spacing = 0;
    /// Makes every child as tall as a row, or as wide as a column.
    bool stretch = false;
    bool reverse = false;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Arrange(std::span<Object* const> children) override;
    /// Sizes the children, and gives the size of them all together.
    Vec2 SizeChildren(std::span<Object* const> children) const;

    int _axis;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    REFLECT(RowLayout, LineLayout)

    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    REFLECT(ColumnLayout, LineLayout)

    ColumnLayout() : LineLayout(1) {}
};

}  // namespace engine
