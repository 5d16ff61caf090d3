/*
 * Lays children in a row or a column with the same code, where `_axis` is 0 for x and 1 for y.
 * `SizeChildren` settles all sizes first, `FitAround` then adapts the object's own rectangle, and
 * only after that does a cursor walk along the axis and place each child.
 */
#include "engine/ui/layout/line_layout.hpp"

#include "engine/scene/object.hpp"

namespace engine {
namespace {

// A negative share counts as none, like a missing `LayoutItem`.
float FlexOf(const Object& child) {
    const Handle<LayoutItem> item = child.Get<LayoutItem>();
    return item ? std::max(item->flex, 0.0F) : 0;
}

void SetSide(Object& child, int axis, float length) {
    Vec2 size = child.Size();
    size[axis] = length;
    Layout::Resize(child, size);
}

}  // namespace

DESCRIBE(engine::LineLayout) { FIELDS(spacing, stretch, reverse); }

DESCRIBE(engine::RowLayout) {}

DESCRIBE(engine::ColumnLayout) {}

Vec2 LineLayout::SizeChildren(std::span<Object* const> children) const {
    const int across = 1 - _axis;
    const Vec2 room = Inner().Size();
    Vec2 content{0};
    const auto measure = [&](Object& child) {
        // Set before measuring, since a preferred height depends on the width.
        if (stretch) SetSide(child, across, room[across]);
        Measure(child);
        content[_axis] += child.Size()[_axis];
        content[across] = std::max(content[across], child.Size()[across]);
    };

    // The gaps count first. The check matters because the size is unsigned, and 0 - 1 would wrap
    // to a huge number.
    if (!children.empty()) content[_axis] = spacing * static_cast<float>(children.size() - 1);
    float shares = 0;
    for (Object* child : children) {
        const float flex = FlexOf(*child);
        shares += flex;
        if (flex == 0) measure(*child);
    }
    if (shares == 0) return content;

    // Flexible children share what the fixed ones and the gaps leave. With room for 300, one fixed
    // child of 100 and two gaps of 10, 180 is spare, so shares of 1 and 2 get 60 and 120. When the
    // room is already used up they get 0.
    const float spare = std::max(room[_axis] - content[_axis], 0.0F);
    for (Object* child : children) {
        const float flex = FlexOf(*child);
        if (flex == 0) continue;
        SetSide(*child, _axis, spare * flex / shares);
        measure(*child);
    }
    return content;
}

void LineLayout::Arrange(std::span<Object* const> children) {
    const Vec2 content = SizeChildren(children);
    const Rect inner = FitAround(content);
    // Y is up, so a column that reads downwards is laid from its last child.
    const bool lastFirst = reverse != (_axis == 1);
    float cursor = (inner.min + (inner.Size() - content) * align)[_axis];
    for (std::size_t i = 0; i < children.size(); ++i) {
        Object& child = *children[lastFirst ? children.size() - 1 - i : i];
        // Across the axis each child is aligned by its own size; along it the cursor decides.
        Vec2 corner = inner.min + (inner.Size() - child.Size()) * align;
        corner[_axis] = cursor;
        Place(child, corner);
        cursor += child.Size()[_axis] + spacing;
    }
}

}  // namespace engine
