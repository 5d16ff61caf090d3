#pragma once

#include "engine/motion/ease.hpp"
#include "frameworks/screens/ui_transition.hpp"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace Zarnik::UI {

/// Fades the screen, on game time. A new fade first completes one that is still running.
class SimpleFadeTransition : public Ostrel::UIFramework::UITransition {
public:
    REFLECT(SimpleFadeTransition, UITransition)

    float fadeDuration = 0.5F;
    bool fadeOut = false;

    void Animate(engine::Object& target, engine::Callback completion) override;

private:
    void OnUpdate() override;
    void Finish(float alpha);

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Callback _currentAction;
    float _timer = 0;
    float _endValue = 1;
    bool _shouldAnimate = false;
};

enum class TransitionWithAnimatorStateNames { Show, Hide };
ENUM_NAMES(TransitionWithAnimatorStateNames, Show, Hide)

/// Plays a state of the screen's animator through once, on real time.
class TransitionWithAnimator : public Ostrel::UIFramework::UITransition {
public:
    REFLECT(TransitionWithAnimator, UITransition)

    TransitionWithAnimatorStateNames StateName = TransitionWithAnimatorStateNames::Show;

    void Animate(engine::Object& target, engine::Callback completion) override;

private:
    static engine::Routine WaitForState(engine::Handle<engine::Animator> animator, std::string state,
                                        engine::Callback completion);
};

namespace Navbar {

/// Plays a clip, which is a state of the screen's animator, forwards or backwards on game time.
class LegacyAnimationScreenTransition : public Ostrel::UIFramework::UITransition {
public:
    REFLECT(LegacyAnimationScreenTransition, UITransition)

    std::string clip;
    bool playReverse = false;

    void Animate(engine::Object& target, engine::Callback completion) override;

private:
    engine::Routine FinishAfter(float seconds);
    void FinishPrevious();

    engine::Callback _previousCallbackWhenFinished;
};

/// What the scale and the slide share. They move on real time; their optional fade runs on game time.
class TweenedScreenTransition : public Ostrel::UIFramework::UITransition {
public:
    REFLECT(TweenedScreenTransition, UITransition)

    bool isOutAnimation = false;
    float duration = 0.5F;
    bool doFade = false;
    float fadeDurationPercent = 0.5F;
    engine::Ease ease = engine::Ease::Linear;

protected:
    /// Starts the fade, if there is one, and gives what ends it at full opacity.
    engine::Callback StartFade(engine::Object& target) const;
};

/// Grows the screen as a thin line to its full width and then opens it, or shrinks it to nothing.
class ScaleScreenTransition : public TweenedScreenTransition {
public:
    REFLECT(ScaleScreenTransition, TweenedScreenTransition)

    float xYSplit = 0.25F;

    void Animate(engine::Object& target, engine::Callback completion) override;
};

enum class Position { None, Left, Right, Top, Bottom };
ENUM_NAMES(Position, None, Left, Right, Top, Bottom)

/// Slides the screen in from a side, or out to it.
class SlideScreenTransition : public TweenedScreenTransition {
public:
    REFLECT(SlideScreenTransition, TweenedScreenTransition)

    Position origin = Position::Left;

    void Animate(engine::Object& target, engine::Callback completion) override;
};

}  // namespace Navbar
}  // namespace Zarnik::UI
