/*
 * Turns coin amounts into multiplied rewards and switches its label between a lit and a dimmed
 * look. Color and opacity are set on every call, but the scale tweens start only when the lit
 * state changes.
 */
#include "screens/rewards/bonus_rv_label_script.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kDimmedAlpha = 0.4F;
constexpr Vec3 kHighlightedScale{1.1F, 1.1F, 1};
constexpr float kGrowSeconds = 0.15F;
constexpr float kShrinkSeconds = 0.25F;

}  // namespace

DESCRIBE(BonusRVLabelScript) {
    FIELDS(multiplier, label, canvasGroup, normal, hilite, min, max);
    STATE(isHighlightedNow);
}

void BonusRVLabelScript::OnDestroy() {
    scaleTween.Kill();
    unscaleTween.Kill();
}

void BonusRVLabelScript::RefreshLabel() { label->text = fmt::format("x{}", multiplier); }

// Rounded to whole coins: 12 coins at x1.3 make 15.6, so 16.
int BonusRVLabelScript::Multiply(int coins) const { return RoundToInt(multiplier * static_cast<float>(coins)); }

void BonusRVLabelScript::Hilight(bool hilight) {
    label->color = hilight ? hilite : normal;
    canvasGroup->alpha = hilight ? 1 : kDimmedAlpha;
    // The wheel repeats its call every frame; without this exit the tween would restart each time.
    if (hilight == isHighlightedNow) return;
    isHighlightedNow = hilight;
    if (hilight) {
        // Finishes the opposite tween first, so that two tweens never drive the scale together.
        unscaleTween.Complete();
        scaleTween = TweenScale(GetObject(), kHighlightedScale, kGrowSeconds);
    } else {
        scaleTween.Complete();
        unscaleTween = TweenScale(GetObject(), 1, kShrinkSeconds);
    }
}
