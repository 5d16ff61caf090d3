#include "engine/ui/blur.hpp"

#include "engine/ui/paint/painter.hpp"

namespace engine {

DESCRIBE(engine::Blur) { FIELDS(radius); }

void Blur::Paint(Painter& painter, const Rect& /*rect*/) const {
    if (radius > 0) painter.Blur(radius * color.a);
}

}  // namespace engine
