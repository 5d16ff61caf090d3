/*
 * Flips its state on a click while interactable, reports a real change to the action and then the
 * event, and shows the object for that state.
 */
#include "engine/ui/controls/toggle.hpp"

#include "engine/scene/object.hpp"

namespace engine {

DESCRIBE(engine::Toggle) { FIELDS(isOn, on, off, onValueChanged); }

void Toggle::SetOn(bool value) {
    if (std::exchange(isOn, value) == value) return;
    onValueChanged.Invoke(value);
    valueChanged.Raise(value);
}

void Toggle::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    AnnouncePress();
    SetOn(!isOn);
}

void Toggle::Show() {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

}  // namespace engine
