/*
 * Answers a click on an interactable button by announcing the press, then running the bound
 * action, then raising the event for code.
 */
#include "engine/ui/controls/button.hpp"

#include "engine/core/log.hpp"

namespace engine {

DESCRIBE(engine::Button) { FIELDS(onClick); }

void Button::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    Log::Debug("Clicked {}", Path());
    AnnouncePress();
    onClick.Invoke();
    clicked.Raise();
}

}  // namespace engine
