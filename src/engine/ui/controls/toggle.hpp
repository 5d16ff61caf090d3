#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/action.hpp"
#include "engine/ui/controls/control.hpp"

namespace engine {

/// A switch that a click flips.
class Toggle : public Control, public IClickHandler {
public:
    REFLECT(Toggle, Control)

    /// Writing it tells nobody; `SetOn` does.
    bool isOn = false;
    /// Each is active only in its state, and may be none.
    Handle<Object> on;
    Handle<Object> off;
    Action onValueChanged;
    Event<bool> valueChanged;

    void SetOn(bool value);

private:
    void OnClick(const PointerEvent& event) override;
    void Show() override;
};

}  // namespace engine
