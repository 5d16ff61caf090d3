/*
 * Acts on an object's presence once, as it wakes or starts, either directly or through a delayed
 * call.
 */
#include "screens/utility/lifetime_components.hpp"

#include "engine/scene/templates.hpp"

namespace {

constexpr float kCopyDelaySeconds = 0.1F;

}  // namespace

DESCRIBE(ActiveAfterDelay) { FIELDS(delay); }

void ActiveAfterDelay::OnWake() {
    GetObject().SetActive(false);
    Invoke(&ActiveAfterDelay::ActiveNow, delay);
}

DESCRIBE(CopyObjectInside) { FIELDS(target); }

void CopyObjectInside::OnStart() { Invoke(&CopyObjectInside::CopyGameObejct, kCopyDelaySeconds); }

// The copy is created as a child, so the zero position is relative to this object.
void CopyObjectInside::CopyGameObejct() { engine::Instantiate(target, &GetObject())->SetLocalPosition({}); }

DESCRIBE(DestroySelfAfterDelay) { FIELDS(DelayTillDestroy); }

DESCRIBE(dontDistroy) {}
