/*
 * Animates an object's scale on press and release, with the scale found at the first press as the
 * one to return to.
 */
#include "screens/menu/clicking.hpp"

#include "engine/motion/tween.hpp"
#include "engine/scene/object.hpp"
#include "foundation/sound/haptic_manager.hpp"

using namespace engine;

namespace {

constexpr float kPressedScale = 0.9F;
constexpr float kNoScaleSquared = 1e-10F;

}  // namespace

DESCRIBE(Clicking) { FIELDS(haveHaptic, defaultScale); }

void Clicking::OnPointerDown(const PointerEvent& /*event*/) {
    // Taken only once: a press during the spring back would otherwise record a half-shrunk scale
    // as the normal one.
    if (glm::dot(defaultScale, defaultScale) < kNoScaleSquared) defaultScale = GetObject().LocalScale();
    TweenScale(GetObject(), kPressedScale * defaultScale, 0.2F).SetEase(Ease::OutBack);
}

void Clicking::OnPointerUp(const PointerEvent& /*event*/) {
    TweenScale(GetObject(), defaultScale, 0.3F).SetEase(Ease::OutBack);
    if (haveHaptic) HapticManager::PlaySpecificHaptic(HapticPreset::Selection);
}
