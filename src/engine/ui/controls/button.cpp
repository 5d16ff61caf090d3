#include "engine/ui/controls/button.hpp"

namespace engine {

DESCRIBE(engine::Button) { FIELDS(onClick); }

void Button::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    AnnouncePress();
    onClick.Invoke();
    clicked.Raise();
}

}  // namespace engine
