#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/action.hpp"
#include "engine/ui/controls/control.hpp"

namespace engine {

/// Acts when it is pressed and released.
class Button : public Control, public IClickHandler {
public:
    REFLECT(Button, Control)

    /// Bound in content; it runs before `clicked`, which is for code.
    Action onClick;
    Event<> clicked;

private:
    void OnClick(const PointerEvent& event) override;
};

}  // namespace engine
