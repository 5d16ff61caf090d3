#pragma once

#include <optional>

#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

struct Shading;

/// Which way a partly filled image grows. The two round ones start at twelve o'clock.
enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };
ENUM_NAMES(Fill, Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise)

/// A sprite multiplied by `color`, or without a sprite a rectangle of that colour.
class Image : public Graphic {
public:
    REFLECT(Image, Graphic)

    Sprite sprite;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = true;
    /// The left, bottom, right and top edges that keep their size, in the sprite's own units.
    Vec4 slices{0};
    /// Makes a vertical gradient, from `color` at the top. It fades with `color`.
    std::optional<Color> bottomColor;
    Fill fill = Fill::Rightward;
    /// The part that is shown, from 0 to 1.
    float fillAmount = 1;

    Vec2 PreferredSize(float width = 0) const override;
    void Paint(Painter& painter, const Rect& rect) const override;
    void FoldLook(LookDigest& digest) const override;

protected:
    /// Paints all of it; the painter cuts away what is not filled.
    virtual void PaintWhole(Painter& painter, const Rect& rect) const;
    Shading Colors() const;
    bool HasRoundFill() const { return fill == Fill::Clockwise || fill == Fill::Anticlockwise; }
    /// The part of the rectangle that a straight fill covers.
    Rect FilledPart(const Rect& rect) const;

private:
    bool IsSliced() const { return slices != Vec4{0}; }
    Rect Fitted(const Rect& rect) const;
    void PaintSector(Painter& painter, const Rect& rect) const;
};

}  // namespace engine
