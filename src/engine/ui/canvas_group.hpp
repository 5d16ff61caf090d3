#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Fades or locks everything on and under its object. Nested groups multiply.
class CanvasGroup : public Component {
public:
    REFLECT(CanvasGroup, Component)

    float alpha = 1;
    /// When false its controls still catch the pointer, but do nothing.
    bool interactable = true;
    /// When false the pointer goes through to what lies behind.
    bool blocksRaycasts = true;

    /// Whether every enabled group at or above the object is interactable.
    static bool AllowsInteraction(const Object& object);
};

}  // namespace engine
