#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// How an object takes part in the layout on its parent. Without one it takes part at its own size.
class LayoutItem : public Component {
public:
    REFLECT(LayoutItem, Component)

    bool ignore = false;
    /// Above 0, its length along a row or a column is this share of what the others leave.
    float flex = 0;
    /// Takes that side from the graphic on its object, such as a label's text.
    bool preferredWidth = false;
    bool preferredHeight = false;
    /// Limits a preferred width, so that a long text shrinks instead; 0 is no limit.
    float maxWidth = 0;
};

/// Base of what places its object's active children, at the end of every frame. It ignores their scale and
/// rotation, so those are free to be animated.
class Layout : public Component {
public:
    REFLECT(Layout, Component)

    /// Left, top, right, bottom.
    Vec4 padding{0};
    /// Where the children go in the room that is left over: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 align{0.5F};
    /// Makes its own rectangle just hold the children.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Places the children now, for code that needs their positions before the frame ends.
    void Rebuild();

    /// Moves a child so that its rectangle begins at that point of its parent.
    static void Place(Object& child, Vec2 bottomLeft);
    static void Resize(Object& object, Vec2 size);

protected:
    virtual void Arrange(std::span<Object* const> children) = 0;

    /// Brings a child's size up to date with what is in it.
    static void Measure(Object& child);
    /// The rectangle inside the padding, after fitting it to a content of that size where that is asked for.
    Rect FitAround(Vec2 content);
    Rect Inner() const;

private:
    class Pass;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
