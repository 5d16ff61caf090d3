#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Hides what its object's descendants show outside its rectangle, from the eye and from the pointer.
/// The cut runs along the canvas's axes. It costs no draw.
class Mask : public Component {
public:
    REFLECT(Mask, Component)
};

}  // namespace engine
