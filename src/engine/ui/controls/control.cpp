/*
 * Gives controls their squash, greying and press announcement. The pointer handlers mostly set
 * flags; `OnLateUpdate` turns these into a target for the spring, and then calls `Show` for the
 * derived control's parts.
 */
#include "engine/ui/controls/control.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/pointer_events.hpp"

#include <cmath>

namespace engine {
namespace {

// A spring that overshoots once, visibly, and is at rest within a third of a second.
constexpr float kSpringFrequency = 30;
constexpr float kSpringDecay = 12;
constexpr float kAtRest = 0.001F;

}  // namespace

DESCRIBE(engine::Control) { FIELDS(interactable, pressedScale, silent); }

bool Control::IsInteractable() const {
    return interactable && IsRunning() && CanvasGroup::AllowsInteraction(GetObject());
}

void Control::Select() { Service<PointerEvents>().Select(&GetObject()); }

void Control::AnnouncePress() {
    if (!silent) Service<PointerEvents>().onControlPressed.Raise(*this);
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    _isPressed = true;
    _hasLeft = false;
    // At once, so that the shortest tap is answered too.
    squash = pressedScale;
    _squashSpeed = 0;
}

void Control::OnPointerUp(const PointerEvent&) { _isPressed = false; }

// A squash left in mid-swing would still be there when the control is enabled again, so it is
// reset without the spring.
void Control::OnDisable() {
    _isPressed = false;
    squash = 1;
    _squashSpeed = 0;
}

void Control::OnLateUpdate() {
    greyed = !interactable;
    Spring(_isPressed && !_hasLeft ? pressedScale : 1);
    Show();
}

void Control::Spring(float target) {
    const float offset = squash - target;
    // Both must be small: in mid-swing the offset passes through zero at full speed. The speed's
    // limit is 0.001 * 30 = 0.03.
    if (std::abs(offset) < kAtRest && std::abs(_squashSpeed) < kAtRest * kSpringFrequency) {
        squash = target;
        _squashSpeed = 0;
        return;
    }
    // The exact solution, which no length of frame can upset.
    const float seconds = Service<Clock>().RealDelta();
    const float fade = std::exp(-kSpringDecay * seconds);
    const float cosine = std::cos(kSpringFrequency * seconds);
    const float sine = std::sin(kSpringFrequency * seconds);
    // Chosen so that the motion starts at the current speed: at rest with an offset of -0.08 it is
    // 12 * -0.08 / 30 = -0.032.
    const float swing = (_squashSpeed + kSpringDecay * offset) / kSpringFrequency;
    const float next = fade * (offset * cosine + swing * sine);
    _squashSpeed = fade * kSpringFrequency * (swing * cosine - offset * sine) - kSpringDecay * next;
    squash = target + next;
}

}  // namespace engine
