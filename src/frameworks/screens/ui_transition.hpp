#pragma once

#include "engine/scene/component.hpp"

namespace Ostrel::UIFramework {

/// Animates a screen in or out. It lies on or under the screen's object, which names it as `animIn` or `animOut`.
class UITransition : public engine::Component {
public:
    REFLECT(UITransition, engine::Component)

    /// Must run the completion once, when the animation has ended.
    virtual void Animate(engine::Object& target, engine::Callback onTransitionCompleteCallback) = 0;
};

}  // namespace Ostrel::UIFramework
