#pragma once

#include "engine/scene/component.hpp"
#include "frameworks/screens/ui_screen.hpp"

namespace Ostrel::UIFramework {
class UIFrame;
}

/// Lists the debug options by category, as buttons and switches. In a debug run a press of O opens and closes it, in
/// the menu and in the puzzle; elsewhere nothing shows it.
class DebugPanel : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(DebugPanel, UIScreen)

    void OnClickClose() { UI_Close(); }

    engine::Handle<engine::Object> rows;
    engine::Handle<engine::Object> headingTemplate;
    engine::Handle<engine::Object> buttonTemplate;

private:
    /// Built at each opening, since the hacks come only with a level.
    void OnOpening() override;
};

/// Opens the scene's debug panel and cheats by key, in a debug run only.
class DebugKeys : public engine::Component {
public:
    REFLECT(DebugKeys, engine::Component)

private:
    void OnUpdate() override;

    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
};
