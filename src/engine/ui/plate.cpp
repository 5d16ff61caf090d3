#include "engine/ui/plate.hpp"

#include "engine/ui/look_digest.hpp"

#include <algorithm>

#include "engine/ui/paint/plate_layers.hpp"

namespace engine {
namespace {

constexpr float kGlossAlpha = 0.45F;

}  // namespace

DESCRIBE(engine::Plate) { FIELDS(radius, border, borderColor, lip, lipShade, gloss, shadow); }

void Plate::Paint(Painter& painter, const Rect& rect) const {
    if (HasRoundFill()) {
        Image::Paint(painter, rect);
        return;
    }
    if (!(fillAmount > 0)) return;

    // A sliver would lose its round ends, so a nearly empty bar is a bead that grows from nothing.
    Rect part = FilledPart(rect);
    const int along = fill == Fill::Rightward || fill == Fill::Leftward ? 0 : 1;
    const float bead = std::min({2 * radius, rect.Size().x, rect.Size().y});
    const float inset = std::max(0.0F, bead - part.Size()[along]) / 2;
    part.min[1 - along] += inset;
    part.max[1 - along] -= inset;
    PaintWhole(painter, part);
}

void Plate::PaintWhole(Painter& painter, const Rect& rect) const {
    const RoundedRect outer{painter.Snap(rect), radius};
    if (outer.rect.IsEmpty()) return;

    // Whole pixels, so that the border is as thick on every side.
    const float inset = static_cast<float>(RoundToInt(border * painter.Density())) / painter.Density();
    if (inset > 0 || shadow > 0) {
        // The border fades with the face, so that one colour tween fades the whole plate.
        PaintPlateFrame(painter, outer, inset, shadow, borderColor.WithAlpha(borderColor.a * color.a));
    }
    const RoundedRect face{{outer.rect.min + inset, outer.rect.max - inset}, std::max(0.0F, radius - inset)};
    if (face.rect.IsEmpty()) return;
    PaintPlateFace(painter, face, lip, lipShade, Colors());
    if (gloss > 0) PaintPlateGloss(painter, face, gloss, Color().WithAlpha(kGlossAlpha * color.a));
}

void Plate::FoldLook(LookDigest& digest) const {
    Image::FoldLook(digest);
    digest << radius << border << borderColor << lip << lipShade << gloss << shadow;
}

}  // namespace engine
