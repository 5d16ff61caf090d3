/*
 * Paints a sprite or a flat colour into a rectangle, whole or in part. `Paint` settles the
 * rectangle, has the painter cut away what the fill leaves out, and then calls the virtual
 * `PaintWhole`, so a derived kind gets every fill by overriding that alone. Each cut comes before
 * the `PaintWhole` that it shapes.
 */
#include "engine/ui/image.hpp"

#include "engine/ui/look_digest.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/runtime.hpp"
#include "engine/ui/paint/painter.hpp"
#include "engine/ui/sprite_library.hpp"

namespace engine {

DESCRIBE(engine::Image) { FIELDS(sprite, preserveAspect, slices, bottomColor, fill, fillAmount); }

Vec2 Image::PreferredSize(float /*width*/) const {
    const SpriteArt* art = Service<SpriteLibrary>().Find(sprite);
    return art ? art->size : Vec2{0};
}

// The bottom colour's alpha is multiplied by that of `color`: 0.8 under a `color` at 0.5 is drawn
// at 0.4.
Shading Image::Colors() const {
    return bottomColor ? Shading(bottomColor->WithAlpha(bottomColor->a * color.a), color) : Shading(color);
}

// Scales by the tighter of the two ratios and keeps the centre. A 50 by 50 sprite in a 200 by 100
// rectangle has ratios 4 and 2, so it is shown at 100 by 100. A sliced sprite takes the whole
// rectangle, as its middle is there to stretch.
Rect Image::Fitted(const Rect& rect) const {
    const SpriteArt* art = preserveAspect && !IsSliced() ? Service<SpriteLibrary>().Find(sprite) : nullptr;
    if (!art) return rect;
    const Vec2 room = rect.Size() / art->size;
    const Vec2 half = art->size * std::min(room.x, room.y) / 2.0F;
    return {rect.Center() - half, rect.Center() + half};
}

// Moves only the edge that the fill grows towards: 200 wide and filled to 0.25 rightward, `max.x`
// comes in by 150. A round fill gets the rectangle back unchanged.
Rect Image::FilledPart(const Rect& rect) const {
    const Vec2 unfilled = rect.Size() * (1 - Clamp01(fillAmount));
    Rect part = rect;
    if (fill == Fill::Rightward) part.max.x -= unfilled.x;
    if (fill == Fill::Leftward) part.min.x += unfilled.x;
    if (fill == Fill::Upward) part.max.y -= unfilled.y;
    if (fill == Fill::Downward) part.min.y += unfilled.y;
    return part;
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    // Written as a negation so that a NaN amount also paints nothing.
    if (!(fillAmount > 0)) return;

    // Flat colour is not moved onto pixels: neighbours that share an edge would part.
    const Rect shown = sprite ? painter.Snap(Fitted(rect)) : rect;
    if (fillAmount >= 1) {
        PaintWhole(painter, shown);
    } else if (HasRoundFill()) {
        PaintSector(painter, shown);
    } else {
        const Rect part = FilledPart(shown);
        // A half plane keeps the points whose dot product with the normal is at least the offset,
        // so the upper limits are negated: -x >= -max.x means x <= max.x.
        painter.Cut(std::array<HalfPlane, 4>{
            {{{1, 0}, part.min.x}, {{0, 1}, part.min.y}, {{-1, 0}, -part.max.x}, {{0, -1}, -part.max.y}}});
        // Given the full rectangle, not `part`, so the picture is cut off rather than squeezed.
        PaintWhole(painter, shown);
    }
}

void Image::PaintSector(Painter& painter, const Rect& rect) const {
    constexpr float kHalfTurn = std::numbers::pi_v<float>;
    const float mirror = fill == Fill::Clockwise ? 1 : -1;
    // The half plane on one side of a ray from the centre, with the angle counted from twelve
    // o'clock. At angle 0 a clockwise fill has the normal (1, 0), the right half; `mirror` flips x
    // for the other direction, and a `side` of -1 keeps what lies before the ray.
    const auto beyond = [&](float angle, float side) {
        const Vec2 normal = Vec2{mirror * std::cos(angle), -std::sin(angle)} * side;
        return HalfPlane{normal, glm::dot(normal, rect.Center())};
    };
    // Cuts leave convex shapes, so more than half a turn takes two.
    const float sweep = 2 * kHalfTurn * fillAmount;
    for (const float start : {0.0F, kHalfTurn}) {
        // At 0.75 the sweep is one and a half half turns: the first round paints 0 to 180 degrees,
        // the second 180 to 270. At 0.5 or less the second is skipped.
        if (sweep <= start) break;
        painter.Cut(std::array{beyond(start, 1), beyond(std::min(sweep, start + kHalfTurn), -1)});
        PaintWhole(painter, rect);
    }
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    if (!sprite) {
        painter.Fill(rect, Colors());
        return;
    }
    const SpriteArt* art = Service<SpriteLibrary>().Find(sprite);
    if (!art) return;

    const AtlasRegion picture = art->Picture(painter, IsSliced() ? art->size : rect.Size());
    // Slices are in sprite units but cut in texels. A picture 128 texels wide for a sprite 64 wide
    // has 2 texels per unit, so a slice of 10 becomes 20.
    const float texelsPerUnit = static_cast<float>(picture.width) / art->size.x;
    const Vec4 edges = slices * texelsPerUnit;
    painter.Draw(rect, picture, Colors(), {{edges.x, edges.y}, {edges.z, edges.w}, 1 / texelsPerUnit});
}

void Image::FoldLook(LookDigest& digest) const {
    Graphic::FoldLook(digest);
    // Whether there is a bottom colour is folded in by itself, as its value follows only when it
    // is set.
    digest << sprite.Address() << preserveAspect << slices << bottomColor.has_value() << fill << fillAmount;
    if (bottomColor) digest << *bottomColor;
}

}  // namespace engine
