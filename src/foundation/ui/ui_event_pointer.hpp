#pragma once

#include "foundation/ui/ui_event_delegates.hpp"

/// Passes the pointer events of its object on to callbacks: all that the two forwarders below share.
class UIEventPointerBase : public engine::Component,
                           public engine::IHoverHandler,
                           public engine::IPressHandler,
                           public engine::IClickHandler,
                           public engine::IFocusHandler {
public:
    REFLECT(UIEventPointerBase, engine::Component)

    /// For an owner to poll while the pointer is held: the forwarder never reports a long press by itself.
    void CheckLongPress(const engine::PointerEvent& event);
    void OnToggleValueChanged(bool isOn);

    std::any parameter;
    float longPressTimeMargin = 1;
    engine::Handle<engine::Toggle> toggle;
    UIEventListener::VoidDelegate1 onDown;
    UIEventListener::VoidDelegate1 onEnter;
    UIEventListener::VoidDelegate1 onExit;
    UIEventListener::VoidDelegate1 onUp;
    UIEventListener::VoidDelegate2 onSelect;
    UIEventListener::VoidDelegate2 onUpdateSelect;
    UIEventListener::VoidDelegate3 onToggleValueChanged;
    /// The long press. While it has a subscriber, a press that lasts the margin is no click.
    UIEventListener::VoidDelegate1 onLongPreseeEvent;
    /// The scaled time from which a press is measured.
    double markPressTime = 0;

private:
    virtual void RaiseClick(const engine::PointerEvent& event) = 0;

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnClick(const engine::PointerEvent& event) override;
    void OnUpdateSelected(const engine::PointerEvent& event) override;
    void OnSelect(const engine::PointerEvent& event) override;

    void Raise(const UIEventListener::VoidDelegate1& callbacks, const engine::PointerEvent& event);
};

class UIEventPointer : public UIEventPointerBase {
public:
    REFLECT(UIEventPointer, UIEventPointerBase)

    UIEventListener::VoidDelegate1 onClick;

private:
    void RaiseClick(const engine::PointerEvent& event) override { onClick.Raise(&GetObject(), event, parameter); }
};

/// Its click carries a typed value.
template <class T>
class UIEventPointerT : public UIEventPointerBase {
public:
    T paramT{};
    UIEventListener::VoidDelegate4<T> onClick;

private:
    void RaiseClick(const engine::PointerEvent& event) override { onClick.Raise(&GetObject(), event, paramT); }
};
