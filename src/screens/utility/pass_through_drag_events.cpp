/*
 * Forwards drag events to a scroll view; moves pass only between a begin and an end, which
 * themselves go through unconditionally.
 */
#include "screens/utility/pass_through_drag_events.hpp"

DESCRIBE(PassThroughDragEvents) {
    FIELDS(yourScrollRect);
    STATE(passingEvent);
}

void PassThroughDragEvents::OnBeginDrag(const engine::PointerEvent& event) {
    yourScrollRect->OnBeginDrag(event);
    passingEvent = true;
}

void PassThroughDragEvents::OnDrag(const engine::PointerEvent& event) {
    if (passingEvent) yourScrollRect->OnDrag(event);
}

void PassThroughDragEvents::OnEndDrag(const engine::PointerEvent& event) {
    yourScrollRect->OnEndDrag(event);
    passingEvent = false;
}
