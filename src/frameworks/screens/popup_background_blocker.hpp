#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace Ostrel::UIFramework {

/// The dimmed sheet under a popup layer's top screen. It catches every press aimed at what lies behind.
class PopupBackgroundBlocker : public engine::Component, public engine::IPressHandler {
public:
    REFLECT(PopupBackgroundBlocker, engine::Component)

    engine::Event<> OnBackgroundBlockerClick;

    /// Stretches it over the parent, hidden.
    void Init(engine::Object& parent);

    /// It catches presses at once; only the dimming takes a moment.
    void Show();
    /// Lifts the dimming while the last popup leaves.
    void FadeOut();
    void Hide();

private:
    void OnPointerDown(const engine::PointerEvent&) override { OnBackgroundBlockerClick.Raise(); }
    void FadeTo(float alpha);
};

}  // namespace Ostrel::UIFramework
