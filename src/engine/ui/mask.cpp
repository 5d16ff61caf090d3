#include "engine/ui/mask.hpp"

namespace engine {

DESCRIBE(engine::Mask) {}

}  // namespace engine
