#pragma once

#include "engine/core/event.hpp"
#include "frameworks/screens/screen_properties.hpp"
#include "frameworks/screens/ui_transition.hpp"

namespace Ostrel::UIFramework {

enum class ScreenState { Opening, Opened, Closing, Closed };
ENUM_NAMES(ScreenState, Opening, Opened, Closing, Closed)

/// The component on the root of a screen's template. Its layer creates, opens and closes it; derive from `UIScreen`.
///
/// An exception in a hook, a handler or a transition is logged and the screen goes on to its next state: one that
/// stuck half way would keep the whole frame's input blocked.
class UIScreenBase : public engine::Component {
public:
    REFLECT(UIScreenBase, engine::Component)

    using ScreenEvent = engine::Event<UIScreenBase&>;

    /// Without one the screen shows or hides inside the call.
    engine::Handle<UITransition> animIn;
    engine::Handle<UITransition> animOut;
    ScreenEvent OnScreenOpening;
    ScreenEvent OnScreenOpened;
    ScreenEvent OnScreenClosing;
    ScreenEvent OnScreenClosed;
    ScreenEvent OnScreenDestroyed;
    engine::Event<const engine::TypeInfo&> CloseRequest;

    void InitScreen();
    /// False when it refuses, which is logged; the completion then never runs.
    bool Open(const ScreenProperties& props, engine::Callback onTransitionCompleteCallback);
    void Close(engine::Callback onTransitionCompleteCallback);
    ScreenState GetState() const { return _screenState; }

    /// Asks its layer to close it. Close buttons are bound to this.
    void UI_Close();

protected:
    /// Its injected fields are filled by then.
    virtual void OnCreated() {}
    virtual void OnOpening() {}
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnDestroyed() {}

    void OnDestroy() final;
    void ReportWrongProperties(const engine::TypeInfo& given, const engine::TypeInfo& wanted) const;

private:
    /// Keeps properties of its own type, and reports any others.
    virtual bool TakeProperties(const ScreenProperties& props) = 0;

    void Enter(ScreenState state, const ScreenEvent& event, void (UIScreenBase::*hook)());
    void DoAnimation(const engine::Handle<UITransition>& transition, engine::Callback completion);
    void FinishTransition();

    ScreenState _screenState = ScreenState::Closed;
    engine::Callback _completion;
};

/// A screen that is opened with a `TProps`; `UIScreen<>` is one without parameters of its own.
template <std::derived_from<IScreenProperties> TProps = IScreenProperties>
class UIScreen : public UIScreenBase {
protected:
    /// Those of the latest opening that gave some.
    TProps Properties{};

private:
    bool TakeProperties(const ScreenProperties& props) final {
        const TProps* own = props.As<TProps>();
        if (own == nullptr) {
            ReportWrongProperties(props.GetType(), TProps::Type());
            return false;
        }
        Properties = *own;
        return true;
    }
};

}  // namespace Ostrel::UIFramework
