#pragma once

#include "engine/ui/control_look.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

/// Base of what the player operates. It needs a graphic on or under its object to catch the pointer. It squashes
/// while it is pressed and turns grey while it is not interactable, both in the drawing only.
class Control : public ControlLook, public IPressHandler, public IHoverHandler, public IFocusHandler {
public:
    REFLECT(Control, ControlLook)

    bool interactable = true;
    /// 1 for one that should not squash.
    float pressedScale = 0.92F;
    /// For one that has a sound of its own: it does not raise `PointerEvents::onControlPressed`.
    bool silent = false;

    /// Running, interactable, and under no group that forbids it.
    bool IsInteractable() const;
    /// Takes the focus.
    void Select();

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

    /// Called late in every frame, to make the parts show the control's fields.
    virtual void Show() {}
    void AnnouncePress();

private:
    void OnPointerEnter(const PointerEvent&) override { _hasLeft = false; }
    void OnPointerExit(const PointerEvent&) override { _hasLeft = true; }
    void OnLateUpdate() final;
    void Spring(float target);

    bool _isPressed = false;
    bool _hasLeft = false;
    float _squashSpeed = 0;
};

}  // namespace engine
