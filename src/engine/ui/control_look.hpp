#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Base of a control that changes how all on and under its object is drawn, and leaves the object's scale and the
/// graphics' colours to game code and its tweens. The pointer's targets do not move.
class ControlLook : public Component {
public:
    REFLECT(ControlLook, Component)

    /// A scale about the middle of the rectangle.
    float squash = 1;
    bool greyed = false;
};

}  // namespace engine
