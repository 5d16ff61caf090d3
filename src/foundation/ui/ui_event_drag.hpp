#pragma once

#include "engine/ui/scroll/scroll_view.hpp"
#include "foundation/ui/ui_event_delegates.hpp"

/// Passes the drags of its object on to callbacks.
class UIEventDrag : public engine::Component, public engine::IDragHandler {
public:
    REFLECT(UIEventDrag, engine::Component)

    std::any parameter;
    UIEventListener::VoidDelegate1 onBeginDrag;
    UIEventListener::VoidDelegate1 onDrag;
    UIEventListener::VoidDelegate1 onEndDrag;
    /// A scroll view that gets each event first, so that a drag on one of its elements still scrolls it.
    engine::Handle<engine::ScrollView> sr;

private:
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
};
