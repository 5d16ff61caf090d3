/*
 * Connects the settings popups to the stored options and to the screens behind their buttons.
 * Creating the screen gives each switch its stored state and a callback that writes a flip back.
 * Apart from that, taps on the sound and vibration switches are counted towards the cheats
 * gesture. The in-game variant adds the way back to the menu.
 */
#include "screens/menu/settings_screens.hpp"

#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/controls/button.hpp"
#include "foundation/boot/scene_names.hpp"
#include "foundation/sound/haptic_manager.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "publisher/brelkit.hpp"
#include "screens/menu/language_popup.hpp"
#include "screens/menu/popups.hpp"
#include "screens/menu/settings_toggle.hpp"
#include "screens/meta/ui_game_manager.hpp"

using namespace engine;

namespace Game {
namespace {

/// Even, so that the gesture leaves both switches as they were.
constexpr int kGestureTaps = 4;

}  // namespace

DESCRIBE(Game::SettingsScreen) {
    INJECTED(_uiFrame, _settingsManager);
    FIELDS(gdprButton, supportButton, languageButton, soundToggle, musicToggle, vibrationToggle, cheatsPopup);
    OPERATIONS(OnGDPRClick, OnSupportButtonClick, OnLanguageButtonClick, OnClickClose, OnCLickSoundToogle,
               OnCLickHapricToggle);
}

void SettingsScreen::OnCreated() {
    gdprButton->clicked.Add({this, &SettingsScreen::OnGDPRClick});
    supportButton->clicked.Add({this, &SettingsScreen::OnSupportButtonClick});
    languageButton->clicked.Add({this, &SettingsScreen::OnLanguageButtonClick});
    Bind(soundToggle, SettingsManager::Option::SFX);
    Bind(musicToggle, SettingsManager::Option::Music);
    Bind(vibrationToggle, SettingsManager::Option::Vibration);
}

void SettingsScreen::Bind(Handle<SettingsToggle> toggle, SettingsManager::Option option) {
    // Captures by value, because the switch keeps this closure and runs it long after `Bind` has
    // returned.
    const auto apply = [this, toggle, option] {
        _settingsManager->Set(option, toggle->IsOn(), true);
        if (option == SettingsManager::Option::Vibration) HapticManager::PlayMeduimHaptic();
    };
    // `Init` shows the state without running the callback, so reading the options in does not
    // write them back.
    toggle->Init(_settingsManager->Get(option), {this, apply});
}

void SettingsScreen::OnGDPRClick() { Brelkit::ShowGDPRSettings(); }

void SettingsScreen::OnSupportButtonClick() { _uiFrame->Open<SupportPopup>(); }

void SettingsScreen::OnLanguageButtonClick() { _uiFrame->Open<LanguagePopup>(); }

void SettingsScreen::OnCLickSoundToogle() {
    ++soundToggleCounter;
    CheckGesture();
}

void SettingsScreen::OnCLickHapricToggle() {
    ++hapticToggleCounter;
    CheckGesture();
}

void SettingsScreen::CheckGesture() {
    // The smaller count decides, so taps on one switch are not enough: 9 on sound and 3 on
    // vibration give 3 and stop here, and a fourth on vibration passes.
    if (std::min(soundToggleCounter, hapticToggleCounter) < kGestureTaps) return;
    // Ends here without a cheats template or outside a debug run; the counts then stand until the
    // next opening clears them.
    if (!cheatsPopup || !Service<Application>().debug) return;
    // Opened by the template's run-time type, so this class need not know which cheats screen the
    // scene uses.
    _uiFrame->Open(cheatsPopup->GetType());
    ResetGesture();
    UI_Close();
}

void SettingsScreen::ResetGesture() {
    soundToggleCounter = 0;
    hapticToggleCounter = 0;
}

DESCRIBE(Game::SettingsNavBarScreen) {}

DESCRIBE(Game::SettingsNavBarScreenInGame) { OPERATIONS(OnClickQuit); }

void SettingsNavBarScreenInGame::OnClickQuit() {
    if (!UIGameManager::sharedInstance()->IsLevelWon()) Service<Scenes>().LoadAsync(SceneNames::kMenu);
}

}  // namespace Game
