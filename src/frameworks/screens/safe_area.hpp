#pragma once

#include "engine/scene/component.hpp"

namespace Ostrel::UIFramework::Utils {

/// Marks the part of a screen that a phone's notch must not cover. The window has none, so it does nothing.
class SafeArea : public engine::Component {
public:
    REFLECT(SafeArea, engine::Component)
};

}  // namespace Ostrel::UIFramework::Utils
