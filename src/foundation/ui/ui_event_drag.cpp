/*
 * Hands each drag event first to the scroll view in sr, if one is set, and then to the matching
 * callback list with the object and its parameter.
 */
#include "foundation/ui/ui_event_drag.hpp"

#include "engine/scene/object.hpp"

using namespace engine;

DESCRIBE(UIEventDrag) { FIELDS(sr); }

void UIEventDrag::OnBeginDrag(const PointerEvent& event) {
    if (sr) sr->OnBeginDrag(event);
    onBeginDrag.Raise(&GetObject(), event, parameter);
}

void UIEventDrag::OnDrag(const PointerEvent& event) {
    if (sr) sr->OnDrag(event);
    onDrag.Raise(&GetObject(), event, parameter);
}

void UIEventDrag::OnEndDrag(const PointerEvent& event) {
    if (sr) sr->OnEndDrag(event);
    onEndDrag.Raise(&GetObject(), event, parameter);
}
