#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

/// Shrinks its object under a finger and lets it spring back. A button beside it needs no squash of its own.
class Clicking : public engine::Component, public engine::IPressHandler {
public:
    REFLECT(Clicking, engine::Component)

    bool haveHaptic = true;

private:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    /// Zero until the first press.
    engine::Vec3 defaultScale{0};
};
