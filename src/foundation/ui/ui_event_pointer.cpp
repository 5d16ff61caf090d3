/*
 * Turns an object's pointer events into callbacks that also get the attached parameter. Long
 * presses rest on one shared time, markPressTime: pressing, leaving and clicking can reset it, and
 * CheckLongPress and OnClick compare the clock with it.
 */
#include "foundation/ui/ui_event_pointer.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"

using namespace engine;

namespace {

double Now() { return Service<Clock>().Time(); }

}  // namespace

DESCRIBE(UIEventPointerBase) { STATE(longPressTimeMargin, toggle, markPressTime); }

DESCRIBE(UIEventPointer) {}

void UIEventPointerBase::CheckLongPress(const PointerEvent& event) {
    // The mark is not reset here: with a mark of 10 and a margin of 1, polls at 11.5 and 11.6 both
    // raise the event.
    if (Now() - markPressTime > longPressTimeMargin) Raise(onLongPreseeEvent, event);
}

void UIEventPointerBase::OnToggleValueChanged(bool isOn) { onToggleValueChanged.Raise(toggle, isOn, parameter); }

void UIEventPointerBase::OnPointerEnter(const PointerEvent& event) { Raise(onEnter, event); }

void UIEventPointerBase::OnPointerExit(const PointerEvent& event) {
    markPressTime = Now();
    // With a long-press subscriber, leaving the object also counts as letting go.
    if (!onLongPreseeEvent.IsEmpty()) Raise(onUp, event);
    Raise(onExit, event);
}

void UIEventPointerBase::OnPointerDown(const PointerEvent& event) {
    Raise(onDown, event);
    if (!onLongPreseeEvent.IsEmpty()) markPressTime = Now();
}

void UIEventPointerBase::OnPointerUp(const PointerEvent& event) { Raise(onUp, event); }

void UIEventPointerBase::OnClick(const PointerEvent& event) {
    const bool isLong = Service<Clock>().HasReached(markPressTime + longPressTimeMargin, TimeKind::Scaled);
    // For a press at 10 with a margin of 1, a click at 10.4 is raised and one at 11.2 is dropped.
    // Without a subscriber OnPointerDown sets no mark, so isLong must not decide alone.
    if (isLong && !onLongPreseeEvent.IsEmpty()) return;
    RaiseClick(event);
    markPressTime = Now();
}

void UIEventPointerBase::OnUpdateSelected(const PointerEvent& event) { onUpdateSelect.Raise(event, parameter); }

void UIEventPointerBase::OnSelect(const PointerEvent& event) { onSelect.Raise(event, parameter); }

void UIEventPointerBase::Raise(const UIEventListener::VoidDelegate1& callbacks, const PointerEvent& event) {
    callbacks.Raise(&GetObject(), event, parameter);
}
