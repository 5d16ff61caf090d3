#pragma once

#include "engine/ui/scroll/scroll_view.hpp"

/// Lets a scroll view scroll under a control that would otherwise keep the drag to itself.
class PassThroughDragEvents : public engine::Component, public engine::IDragHandler {
public:
    REFLECT(PassThroughDragEvents, engine::Component)

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    engine::Handle<engine::ScrollView> yourScrollRect;

private:
    bool passingEvent = false;
};
