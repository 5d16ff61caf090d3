#pragma once

#include "foundation/options/settings_manager.hpp"
#include "screens/menu/pages.hpp"

namespace engine {
class Button;
}

namespace Game {

class SettingsToggle;

/// What the two settings popups share. The switches read the options once, when the screen is created.
///
/// In a debug run, a few taps on both the sound and the vibration switch open the scene's cheats.
class SettingsScreen : public NavBarScreen {
public:
    REFLECT(SettingsScreen, NavBarScreen)

    void OnGDPRClick();
    void OnSupportButtonClick();
    void OnLanguageButtonClick();
    void OnClickClose() { UI_Close(); }
    /// These two only count for the gesture; the switches flip by themselves.
    void OnCLickSoundToogle();
    void OnCLickHapricToggle();

private:
    void OnCreated() override;
    void OnOpening() override { ResetGesture(); }
    void Bind(engine::Handle<SettingsToggle> toggle, SettingsManager::Option option);
    void CheckGesture();
    void ResetGesture();

    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Handle<SettingsManager> _settingsManager;
    engine::Handle<engine::Button> gdprButton;
    engine::Handle<engine::Button> supportButton;
    engine::Handle<engine::Button> languageButton;
    engine::Handle<SettingsToggle> soundToggle;
    engine::Handle<SettingsToggle> musicToggle;
    engine::Handle<SettingsToggle> vibrationToggle;
    /// The template of the screen that the gesture opens.
    engine::Handle<UIScreenBase> cheatsPopup;
    int soundToggleCounter = 0;
    int hapticToggleCounter = 0;
};

/// The menu's, which has nothing to quit.
class SettingsNavBarScreen : public SettingsScreen {
public:
    REFLECT(SettingsNavBarScreen, SettingsScreen)
};

/// The puzzle's.
class SettingsNavBarScreenInGame : public SettingsScreen {
public:
    REFLECT(SettingsNavBarScreenInGame, SettingsScreen)

    /// To the menu, without a fade; but not from a level that is won and not yet paid.
    void OnClickQuit();
};

}  // namespace Game
