/*
 * Remembers the object's scale on waking, so that an enabling midway through a tween still grows
 * back to that full size.
 */
#include "engine/ui/pop_in.hpp"

#include "engine/motion/tween.hpp"
#include "engine/scene/object.hpp"

namespace engine {

DESCRIBE(engine::PopIn) { FIELDS(from, seconds, delay); }

void PopIn::OnWake() { _restingScale = GetObject().LocalScale(); }

void PopIn::OnEnable() {
    GetObject().SetLocalScale(_restingScale * from);
    TweenScale(GetObject(), _restingScale, seconds).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

}  // namespace engine
