/*
 * Paints a blur as strong as the radius times the colour's alpha, and adds the radius to the look
 * digest.
 */
#include "engine/ui/blur.hpp"

#include "engine/ui/look_digest.hpp"

#include "engine/ui/paint/painter.hpp"

namespace engine {

DESCRIBE(engine::Blur) { FIELDS(radius); }

void Blur::Paint(Painter& painter, const Rect& /*rect*/) const {
    // Radius 24 at alpha 0.5 gives 12.
    if (radius > 0) painter.Blur(radius * color.a);
}

void Blur::FoldLook(LookDigest& digest) const {
    Graphic::FoldLook(digest);
    digest << radius;
}

}  // namespace engine
