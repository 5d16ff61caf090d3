/*
 * Rasterises the frame, face and gloss of a plate from one distance function. Each function
 * measures its layer in whole pixels, chooses slices that hold the round corners, and passes
 * `Layer::Paint` a function that gives the texel at a point. `Paint` shrinks the picture to its
 * slices plus a short stretch, looks it up in the atlas by its measures and draws it over the
 * layer's area. Texels are premultiplied, and y runs upwards, so the shadow and the lip lie at low
 * y.
 */
#include "engine/ui/paint/plate_layers.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

using Pixels2 = glm::ivec2;

constexpr float kShadowAlpha = 0.28F;
/// Texels between the slices, all alike, that are stretched over the rest of the plate.
constexpr int kStretched = 2;

/// How much of the pixel at `point` a rounded rectangle covers.
float Coverage(Vec2 point, Vec2 min, Vec2 max, float radius) {
    // The signed distance to the outline, negative inside, becomes a ramp one pixel wide. For a
    // square from 0 to 10 with radius 2, the point (0, 5) gives `beyond` (2, -3), distance 0 and
    // coverage 0.5; at (0.5, 5) the distance is -0.5 and coverage is full. A negative radius
    // counts as 0, which the frame's hole relies on when the border is thicker than the corner.
    const Vec2 half = (max - min) / 2.0F;
    radius = std::max(0.0F, std::min({radius, half.x, half.y}));
    const Vec2 beyond = glm::abs(point - min - half) - half + radius;
    const float distance = glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - radius;
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

Texel White(float alpha) {
    const std::uint8_t byte = ToByte(alpha);
    return {byte, byte, byte, byte};
}

/// One layer's measures in pixels, and the steps that all three share.
class Layer {
public:
    Layer(Painter& painter, const RoundedRect& shape)
        : _painter(painter),
          _rect(shape.rect),
          _radius(ToPixels(std::min({shape.radius, Size().x / 2, Size().y / 2}))) {}

    int Radius() const { return _radius; }
    // Rounds to the nearest pixel, with halves going down: 2.5 becomes 2 and 2.6 becomes 3.
    int ToPixels(float units) const { return static_cast<int>(std::ceil(units * _painter.Density() - 0.5F)); }
    Rect& Area() { return _rect; }

    /// `variant` tells the picture from others of its size and radius. `texelAt` gets the centre of a pixel
    /// and the picture's size.
    template <class TexelAt>
    void Paint(AtlasKey::Kind kind, Pixels2 variant, Slices slices, const Shading& shading, TexelAt texelAt) {
        // Measured here and not in the constructor, because callers may change `Area()` in
        // between. The radius keeps the value from the original shape.
        const Pixels2 whole{ToPixels(Size().x), ToPixels(Size().y)};
        if (whole.x <= 0 || whole.y <= 0) return;

        // With slices of 13 texels on both sides the picture is 28 wide, however wide the plate.
        const Pixels2 size = glm::min(whole, Pixels2(slices.leftBottom + slices.rightTop) + kStretched);
        for (const int axis : {0, 1}) {
            // An axis on which the picture is already full size needs no stretching, so its slices
            // go. The middle then holds part of the drawing and has to be painted even for a
            // hollow layer.
            if (size[axis] < whole[axis]) continue;
            slices.leftBottom[axis] = slices.rightTop[axis] = 0;
            slices.hollow = false;
        }
        slices.unitsPerTexel = 1 / _painter.Density();
        // Whatever `texelAt` depends on must be in this key, or two different plates would share a
        // picture. The shading is left out because the vertices carry it.
        const AtlasRegion picture = _painter.Picture({kind, {size.x, size.y, _radius, variant.x, variant.y}}, [&] {
            Bitmap bitmap(size.x, size.y);
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = texelAt(Vec2(x, y) + 0.5F, Vec2(size));
            }
            return bitmap;
        });
        _painter.Draw(_rect, picture, shading, slices);
    }

private:
    Vec2 Size() const { return _rect.max - _rect.min; }

    // The order of these members matters: the radius is computed from the painter and the
    // rectangle, which must be initialised first.
    Painter& _painter;
    Rect _rect;
    int _radius;
};

}  // namespace

void PaintPlateFrame(Painter& painter, const RoundedRect& outer, float border, float shadow, Color color) {
    Layer layer(painter, outer);
    const Pixels2 variant{layer.ToPixels(border), layer.ToPixels(shadow)};
    const auto radius = static_cast<float>(layer.Radius());
    const auto drop = static_cast<float>(variant.y);
    // The frame reaches a pixel under the face, or the backdrop would show in the seam.
    const auto depth = static_cast<float>(variant.x + 1);
    // The slices must contain both the corner's curve and the border. Radius 12, border 3 and
    // shadow 5 give a depth of 4 and an edge of 13, with 18 at the bottom.
    const float edge = std::max(radius, depth) + 1;
    // Makes room below for the shadow; the frame itself starts `drop` pixels above the new bottom.
    layer.Area().min.y -= drop / painter.Density();

    const Slices slices{.leftBottom = {edge, edge + drop}, .rightTop = {edge, edge}, .hollow = true};
    layer.Paint(AtlasKey::Kind::PlateFrame, variant, slices, color, [&](Vec2 point, Vec2 size) {
        // Without a border the ink has to be zero explicitly, since the hole is inset by at least
        // one pixel and would leave a thin ring.
        const float ink = variant.x > 0 ? Coverage(point, {0, drop}, size, radius) : 0;
        const float shade = variant.y > 0 ? kShadowAlpha * Coverage(point, Vec2{0}, size - Vec2{0, drop}, radius) : 0;
        const float hole = Coverage(point, Vec2{0, drop} + depth, size - depth, radius - depth);
        // The shadow shows only where the ink does not cover it, and the hole is cut from both.
        return White((ink + shade * (1 - ink)) * (1 - hole));
    });
}

void PaintPlateFace(Painter& painter, const RoundedRect& face, float lip, Color lipShade, const Shading& shading) {
    Layer layer(painter, face);
    const Texel shade{ToByte(lipShade.r), ToByte(lipShade.g), ToByte(lipShade.b)};
    // The shade is baked into the texels, as a vertex colour would tint the lit part too. It
    // therefore belongs in the key, and a new shade means a new picture.
    const Pixels2 variant{layer.ToPixels(lip), std::bit_cast<std::int32_t>(shade)};
    const auto radius = static_cast<float>(layer.Radius());
    const Vec2 rise(0, variant.x);

    const Slices slices{.leftBottom = rise + radius + 1.0F, .rightTop = Vec2{radius + 1}};
    layer.Paint(AtlasKey::Kind::PlateFace, variant, slices, shading, [&](Vec2 point, Vec2 size) {
        const float alpha = Coverage(point, Vec2{0}, size, radius);
        // The lit part starts above the lip and reaches far past the top, so that just its lower
        // corners are round. Without a lip it is 1 throughout; otherwise the soft pixels of the
        // bottom corners would take on the shade.
        const float lit = variant.x > 0 ? Coverage(point, rise, size + Vec2{0, size.y}, radius) : 1;
        const auto channel = [&](std::uint8_t shaded) { return ToByte(std::lerp(shaded / 255.0F, 1.0F, lit) * alpha); };
        return Texel{channel(shade.r), channel(shade.g), channel(shade.b), ToByte(alpha)};
    });
}

void PaintPlateGloss(Painter& painter, const RoundedRect& face, float depth, Color color) {
    Layer layer(painter, face);
    const Pixels2 variant{layer.ToPixels(depth), 0};
    const auto radius = static_cast<float>(layer.Radius());
    const Vec2 sink(0, variant.x);
    Rect& area = layer.Area();
    // Keeps just the top strip that the gloss can touch, but no more than the face: radius 12 and
    // depth 4 need 17 pixels.
    area.min.y = std::max(area.min.y, area.max.y - (radius + sink.y + 1) / painter.Density());

    // Slices as high as the strip itself leave it whole in that direction.
    const Slices slices{.leftBottom = sink + radius + 1.0F, .rightTop = Vec2{radius + 1}};
    layer.Paint(AtlasKey::Kind::PlateGloss, variant, slices, color, [&](Vec2 point, Vec2 size) {
        const Vec2 farBelow{0, -2 * radius - size.y};
        // Subtracting the same shape sunk by the depth leaves a band along the top that thins out
        // round the corners. With depth 4, a point 2 pixels below the top edge gives 1 - 0, and
        // one 10 below gives 1 - 1. Both shapes reach far below the strip, so their lower corners
        // stay out of it.
        return White(Coverage(point, farBelow, size, radius) - Coverage(point, farBelow, size - sink, radius));
    });
}

}  // namespace engine
