/*
 * Moves a screen from Closed through Opening to Opened, and through Closing back to Closed. Open
 * and Close enter the state in between and pass the animation to DoAnimation; FinishTransition,
 * reached from the transition or directly, enters the final state and runs the caller's
 * completion. That completion waits in a single member, which is enough because Open and Close
 * both refuse while a transition is under way.
 */
#include "frameworks/screens/ui_screen.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

using namespace engine;

DESCRIBE(Ostrel::UIFramework::UITransition) {}

DESCRIBE(Ostrel::UIFramework::UIScreenBase) {
    FIELDS(animIn, animOut);
    STATE(_screenState);
    OPERATIONS(UI_Close);
}

namespace Ostrel::UIFramework {

void UIScreenBase::InitScreen() {
    Guarded(GetType().name, [this] { OnCreated(); });
}

bool UIScreenBase::Open(const ScreenProperties& props, Callback onTransitionCompleteCallback) {
    // Null properties skip the type check and leave those of an earlier opening in place.
    if (props && !TakeProperties(props)) return false;
    if (_screenState != ScreenState::Closed) {
        Log::Warning("Screen is already visible, can not open: {}", GetType().fullName);
        return false;
    }
    // Activated before anything else, since DoAnimation skips the transition of an object that is
    // inactive in the hierarchy.
    GetObject().SetActive(true);
    Enter(ScreenState::Opening, OnScreenOpening, &UIScreenBase::OnOpening);
    DoAnimation(animIn, std::move(onTransitionCompleteCallback));
    return true;
}

void UIScreenBase::Close(Callback onTransitionCompleteCallback) {
    // A screen that is still Opening is refused too, and the completion is dropped without being
    // run.
    if (_screenState != ScreenState::Opened) {
        Log::Warning("Screen is not visible, can not close: {}", GetType().fullName);
        return;
    }
    Enter(ScreenState::Closing, OnScreenClosing, &UIScreenBase::OnClosing);
    DoAnimation(animOut, std::move(onTransitionCompleteCallback));
}

void UIScreenBase::UI_Close() { CloseRequest.Raise(GetType()); }

// Passes the current state back in, so the event and the hook run while the state stays as it was.
void UIScreenBase::OnDestroy() { Enter(_screenState, OnScreenDestroyed, &UIScreenBase::OnDestroyed); }

void UIScreenBase::ReportWrongProperties(const TypeInfo& given, const TypeInfo& wanted) const {
    Log::Error("Properties passed have wrong type! ({} instead of {})", given.fullName, wanted.fullName);
}

void UIScreenBase::Enter(ScreenState state, const ScreenEvent& event, void (UIScreenBase::*hook)()) {
    _screenState = state;
    // The state is already set, so handlers read the new one. Event and hook are guarded
    // separately: a handler that throws does not keep the hook from running.
    Guarded(GetType().name, [&] { event.Raise(*this); });
    Guarded(GetType().name, [&] { (this->*hook)(); });
}

void UIScreenBase::DoAnimation(const Handle<UITransition>& transition, Callback completion) {
    _completion = std::move(completion);
    const auto animate = [&] { transition->Animate(GetObject(), {this, &UIScreenBase::FinishTransition}); };
    // On a screen that something has hidden, a transition would never get its frames.
    const bool canAnimate = transition && transition->GetObject().IsActiveInHierarchy();
    // A transition that throws on starting ends at once, as a missing one does, so the screen
    // still reaches its final state.
    if (!canAnimate || !Guarded(GetType().name, animate)) FinishTransition();
}

void UIScreenBase::FinishTransition() {
    // Taken out first: a hook may start the next transition.
    const Callback completion = std::exchange(_completion, nullptr);
    if (_screenState == ScreenState::Opening) {
        Enter(ScreenState::Opened, OnScreenOpened, &UIScreenBase::OnOpened);
    } else if (_screenState == ScreenState::Closing) {
        // Hidden before the event, so handlers of the closed event find the object already
        // inactive.
        GetObject().SetActive(false);
        Enter(ScreenState::Closed, OnScreenClosed, &UIScreenBase::OnClosed);
    }
    completion();
}

}  // namespace Ostrel::UIFramework
