/*
 * Describes the squash and the greying as state rather than as fields.
 */
#include "engine/ui/control_look.hpp"

namespace engine {

DESCRIBE(engine::ControlLook) { STATE(squash, greyed); }

}  // namespace engine
