/*
 * Opens the puzzle's variant of the settings, the one that can quit to the menu.
 */
#include "screens/meta/setting_button.hpp"

#include "frameworks/screens/ui_frame.hpp"
#include "screens/menu/settings_screens.hpp"

DESCRIBE(SettingButton) {
    INJECTED(_uiFrame);
    OPERATIONS(OnClick);
}

void SettingButton::OnClick() { _uiFrame->Open<Game::SettingsNavBarScreenInGame>(); }
