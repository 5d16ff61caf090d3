#pragma once

#include "engine/ui/image.hpp"

namespace engine {

/// The rounded slab that buttons, cards, pills and bars are made of, in any colour and with no art file.
///
/// It is an `Image` so that code can tint or fill either alike, but shows no sprite. A straight fill shortens it
/// and keeps its ends round. With no other field than `radius` it is a plain rounded rectangle.
class Plate : public Image {
public:
    REFLECT(Plate, Image)

    /// Limited to half of the shorter side, so a large one makes a pill or a disc.
    float radius = 44;
    float border = 0;
    Color borderColor = kInk;
    /// The height of the darker band along the bottom, which is the colour times `lipShade`.
    float lip = 0;
    Color lipShade{0.78F, 0.76F, 0.84F};
    /// The height of the light edge along the top.
    float gloss = 0;
    /// How far its shadow falls below the rectangle.
    float shadow = 0;

    void Paint(Painter& painter, const Rect& rect) const override;
    void FoldLook(LookDigest& digest) const override;

protected:
    void PaintWhole(Painter& painter, const Rect& rect) const override;
};

}  // namespace engine
