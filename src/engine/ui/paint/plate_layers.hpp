#pragma once

#include "engine/ui/paint/painter.hpp"

// The three layers of a plate. Each is a small nine-sliced picture in the atlas that gets its colour from the
// vertices: a colour tween rasterises nothing, and a plate costs a software renderer no more than an image.
// Lengths are in the graphic's units.
namespace engine {

/// A rectangle with round corners. The radius is limited to half of the shorter side.
struct RoundedRect {
    Rect rect;
    float radius = 0;
};

/// The border, and the shadow that falls below it.
void PaintPlateFrame(Painter& painter, const RoundedRect& outer, float border, float shadow, Color color);
/// The coloured face, whose bottom `lip` is multiplied by `lipShade`.
void PaintPlateFace(Painter& painter, const RoundedRect& face, float lip, Color lipShade, const Shading& shading);
/// The light edge along the top of the face.
void PaintPlateGloss(Painter& painter, const RoundedRect& face, float depth, Color color);

}  // namespace engine
