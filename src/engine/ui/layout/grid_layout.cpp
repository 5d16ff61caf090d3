/*
 * Counts the columns and rows, fits its own rectangle around them, then sizes and places each
 * child in its cell.
 */
#include "engine/ui/layout/grid_layout.hpp"

#include <algorithm>

namespace engine {

DESCRIBE(engine::GridLayout) { FIELDS(cellSize, spacing, columns, fromBottom); }

void GridLayout::Arrange(std::span<Object* const> children) {
    const Vec2 pitch = cellSize + spacing;
    const int count = static_cast<int>(children.size());
    // The last cell needs no spacing after it, so one is added to the room: 320 wide, cells of 100
    // and spacing of 10 give 330 / 110 = 3.
    const int thatFit = static_cast<int>((Inner().Size().x + spacing.x) / std::max(pitch.x, 1.0F));
    const int across = std::max(columns > 0 ? columns : std::min(thatFit, count), 1);
    const int rows = (count + across - 1) / across;

    // Without children this would be a negative height, hence the floor.
    const Vec2 content = glm::max(Vec2(across, rows) * pitch - spacing, Vec2(0));
    const Rect inner = FitAround(content);
    const Vec2 origin = inner.min + (inner.Size() - content) * align;
    for (int i = 0; i < count; ++i) {
        // Y is up, so the first row has the highest index.
        const int row = fromBottom ? i / across : rows - 1 - i / across;
        Resize(*children[i], cellSize);
        Measure(*children[i]);
        Place(*children[i], origin + Vec2(i % across, row) * pitch);
    }
}

}  // namespace engine
