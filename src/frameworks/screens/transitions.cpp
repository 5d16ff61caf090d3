#include "frameworks/screens/transitions.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/motion/animator.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_tweens.hpp"

using namespace engine;

DESCRIBE(Zarnik::UI::SimpleFadeTransition) { FIELDS(fadeDuration, fadeOut); }

DESCRIBE(Zarnik::UI::TransitionWithAnimator) { FIELDS(StateName); }

DESCRIBE(Zarnik::UI::Navbar::LegacyAnimationScreenTransition) { FIELDS(clip, playReverse); }

DESCRIBE(Zarnik::UI::Navbar::TweenedScreenTransition) {
    FIELDS(isOutAnimation, duration, doFade, fadeDurationPercent, ease);
}

DESCRIBE(Zarnik::UI::Navbar::ScaleScreenTransition) { FIELDS(xYSplit); }

DESCRIBE(Zarnik::UI::Navbar::SlideScreenTransition) { FIELDS(origin); }

namespace Zarnik::UI {

void SimpleFadeTransition::Animate(Object& target, Callback completion) {
    if (_shouldAnimate) Finish(_endValue);
    _canvasGroup = target.GetOrAdd<CanvasGroup>();
    _timer = fadeDuration;
    _currentAction = std::move(completion);
    _endValue = fadeOut ? 0 : 1;
    _canvasGroup->alpha = 1 - _endValue;
    _shouldAnimate = true;
}

void SimpleFadeTransition::OnUpdate() {
    if (!_shouldAnimate) return;
    // Also after a fade-out, whose completion hides the screen: it must not be transparent when it next opens.
    if (_timer <= 0) return Finish(1);
    _timer -= Service<Clock>().Delta();
    _canvasGroup->alpha = Lerp(_endValue, 1 - _endValue, Clamp01(_timer / fadeDuration));
}

void SimpleFadeTransition::Finish(float alpha) {
    if (_canvasGroup) _canvasGroup->alpha = alpha;
    _shouldAnimate = false;
    std::exchange(_currentAction, nullptr)();
}

void TransitionWithAnimator::Animate(Object& target, Callback completion) {
    const Handle<Animator> animator = target.Get<Animator>();
    const std::string state = EnumName(StateName);
    animator->unscaled = true;
    animator->Play(state);
    animator->Sample();
    StopAllRoutines();
    StartRoutine(WaitForState(animator, state, std::move(completion)));
}

Routine TransitionWithAnimator::WaitForState(Handle<Animator> animator, std::string state, Callback completion) {
    while (animator && animator->CurrentState() == state && animator->NormalizedTime() <= 1) co_await NextFrame();
    completion();
}

namespace Navbar {
namespace {

constexpr Vec3 kThinLine{0, 0.02F, 0};

Vec2 DirectionOf(Position side) {
    switch (side) {
        case Position::Left: return {-1, 0};
        case Position::Right: return {1, 0};
        case Position::Top: return {0, 1};
        case Position::Bottom: return {0, -1};
        case Position::None: break;
    }
    return {0, 0};
}

}  // namespace

void LegacyAnimationScreenTransition::Animate(Object& target, Callback completion) {
    FinishPrevious();
    const Handle<Animator> player = target.Get<Animator>();
    if (!player) {
        Log::Error("[LegacyAnimationScreenTransition] No Animation component in {}", target.Path());
        return completion();
    }
    _previousCallbackWhenFinished = std::move(completion);
    player->unscaled = false;
    player->speed = playReverse ? -1 : 1;
    player->Play(clip, playReverse ? 1 : 0);
    StartRoutine(FinishAfter(player->Length(clip)));
}

Routine LegacyAnimationScreenTransition::FinishAfter(float seconds) {
    co_await Seconds(seconds);
    FinishPrevious();
}

void LegacyAnimationScreenTransition::FinishPrevious() {
    // In this order, since the completion may start the next run.
    StopAllRoutines();
    std::exchange(_previousCallbackWhenFinished, nullptr)();
}

Callback TweenedScreenTransition::StartFade(Object& target) const {
    if (!doFade) return nullptr;
    const Handle<CanvasGroup> group = target.GetOrAdd<CanvasGroup>();
    const Tween fade = TweenFade(*group, isOutAnimation ? 0 : 1, duration * fadeDurationPercent);
    return {group, [group, fade] {
                // A fade that lags behind in a paused game would otherwise go on to hide the screen for good.
                fade.Kill();
                group->alpha = 1;
            }};
}

void ScaleScreenTransition::Animate(Object& target, Callback completion) {
    const Callback endFade = StartFade(target);
    KillTweens(target);
    const Callback cleanUp(&target, [&target, endFade, completion] {
        // Before the completion, which may start the next transition.
        target.SetLocalScale(1);
        endFade();
        completion();
    });
    if (isOutAnimation) {
        TweenScale(target, 0, duration).SetEase(ease).SetUnscaled().OnComplete(cleanUp);
        return;
    }
    target.SetLocalScale(kThinLine);
    Sequence(target)
        .Append(TweenScale(target, Axis::X, 1, duration * xYSplit).SetEase(ease))
        .Append(TweenScale(target, Axis::Y, 1, duration - xYSplit).SetEase(ease))
        .SetUnscaled()
        .OnComplete(cleanUp);
}

void SlideScreenTransition::Animate(Object& target, Callback completion) {
    const Vec2 home = target.AnchoredPosition();
    const Vec2 offScreen = DirectionOf(origin) * target.Size();
    target.SetAnchoredPosition(isOutAnimation ? Vec2(0) : offScreen);
    KillTweens(target);
    const Callback cleanUp(&target, [&target, home, endFade = StartFade(target), completion] {
        target.SetAnchoredPosition(home);
        endFade();
        completion();
    });
    TweenAnchoredPosition(target, isOutAnimation ? offScreen : Vec2(0), duration)
        .SetEase(ease)
        .SetSnapping()
        .SetUnscaled()
        .OnComplete(cleanUp);
}

}  // namespace Navbar
}  // namespace Zarnik::UI
