#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

/// Beside a label that catches the pointer: a click on one of its links opens the link's id in the browser.
class HyperLinkOpener : public engine::Component, public engine::IClickHandler {
public:
    REFLECT(HyperLinkOpener, engine::Component)

private:
    void OnClick(const engine::PointerEvent& event) override;
};
