#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class LookDigest;
class Painter;

/// What outlines and borders are drawn in, unless content says otherwise.
inline constexpr Color kInk{0x27 / 255.0F, 0x30 / 255.0F, 0x4D / 255.0F};

/// Base of what a canvas draws in an object's rectangle. Fields may be changed at any time: a graphic is painted
/// afresh for every frame in which its look or anything else on the interface changed.
class Graphic : public Component {
public:
    REFLECT(Graphic, Component)

    Color color;
    /// Whether its rectangle catches the pointer, however transparent it is.
    bool raycastTarget = true;

    /// The size that it asks of a layout when it may be `width` wide; 0 is any width.
    virtual Vec2 PreferredSize(float width = 0) const;
    /// `rect` is the object's rectangle in its own space, where the painter has been placed.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;
    /// Folds in all that `Paint` reads other than the rectangle and what the canvas hands down (the objects' poses,
    /// groups, looks and masks): its fields, and the moment for one that moves with the clock. A frame in which no
    /// graphic's look and none of the scenes' objects changed paints nothing (see `SceneChanges`), so a kind that
    /// paints from more must fold that in after its base's.
    virtual void FoldLook(LookDigest& digest) const;
};

}  // namespace engine
