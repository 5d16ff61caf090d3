#include "engine/ui/graphic.hpp"

namespace engine {

DESCRIBE(engine::Graphic) { FIELDS(color, raycastTarget); }

Vec2 Graphic::PreferredSize(float /*width*/) const { return Vec2{0}; }

}  // namespace engine
