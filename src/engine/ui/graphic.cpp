/*
 * Gives graphics a preferred size of zero and a look that consists of their colour.
 */
#include "engine/ui/graphic.hpp"

#include "engine/ui/look_digest.hpp"

namespace engine {

DESCRIBE(engine::Graphic) { FIELDS(color, raycastTarget); }

Vec2 Graphic::PreferredSize(float /*width*/) const { return Vec2{0}; }

void Graphic::FoldLook(LookDigest& digest) const { digest << color; }

}  // namespace engine
