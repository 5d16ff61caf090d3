/*
 * Plays a round as a chain of screens. RoundStart makes GameManager create the round, RoundManager
 * opens the start dialog, and that gives way to the HUD. A click there leads to the result dialog,
 * whose OK button dispatches RoundEnd, and GameManager then destroys the round. The pauses between
 * screens run as routines on the UI frame, not on the screen that is closing.
 */
#include "screens/leftovers/round_flow.hpp"

#include "engine/core/wait.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "frameworks/injection/di_container.hpp"
#include "frameworks/nav_bar/nav_bar.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "frameworks/signals/signal_hub.hpp"
#include "publisher/localization.hpp"
#include "screens/shell/game_signals.hpp"

using namespace engine;
using Ostrel::UIFramework::Components::NavBar::NavBar;

namespace Game_::Scripts {
namespace {

constexpr double kPauseSeconds = 1;

}  // namespace

DESCRIBE(Game_::Scripts::GameManager) {
    INJECTED(_signalHub, _uiFrame, _diContainer);
    FIELDS(_roundManager);
}

void GameManager::OnStart() {
    _signalHub->Get<Game::RoundStart>().AddListener(this, &GameManager::OnRoundStart);
    _signalHub->Get<Game::RoundEnd>().AddListener(this, &GameManager::OnRoundEnd);
}

void GameManager::OnDestroy() {
    // The hub may already be gone at teardown; if not, it must forget this listener before the
    // object goes.
    if (_signalHub) _signalHub->RemoveAllListeners(this);
}

void GameManager::OnRoundStart() {
    if (_uiFrame->Lists(NavBar::Type()) && _uiFrame->IsVisible<NavBar>()) {
        // Taken before the bar closes, so that OnRoundEnd can open it again with the same
        // properties. If the bar was not showing, nothing is kept and none is opened.
        _navBarProperties = _uiFrame->GetScreen<NavBar>()->OpenedWith();
        _uiFrame->Close<NavBar>();
    }
    _gameRoundInstance = Instantiate(_roundManager);
    // RoundManager uses its injected frame in OnStart, so this has to happen before that runs.
    _diContainer->InjectAllBehavioursOn(*_gameRoundInstance);
}

void GameManager::OnRoundEnd(bool /*won*/) {
    if (_gameRoundInstance) _gameRoundInstance->Destroy();
    // The exchange empties the optional, so a second RoundEnd does not open the bar again.
    if (_navBarProperties) _uiFrame->Open<NavBar>(*std::exchange(_navBarProperties, std::nullopt));
}

DESCRIBE(Game_::Scripts::RoundManager) {
    INJECTED(_uiFrame);
    FIELDS(_gameplayTemplate);
}

void RoundManager::OnStart() {
    Instantiate(_gameplayTemplate, &GetObject());
    _uiFrame->Open<PreRoundDialog>();
}

DESCRIBE(Game_::Scripts::PreRoundDialog) { INJECTED(_uiFrame); }

void PreRoundDialog::OnOpening() { _uiFrame->StartRoutine(Wait(this, _uiFrame)); }

// Static, with handles for arguments, so that nothing after the pause touches a dialog that has
// been destroyed.
Routine PreRoundDialog::Wait(Handle<PreRoundDialog> dialog, Handle<Ostrel::UIFramework::UIFrame> frame) {
    co_await RealSeconds(kPauseSeconds);
    // The HUD opens even if the dialog went away during the pause.
    if (dialog) dialog->UI_Close();
    frame->Open<InGameHUD>();
}

DESCRIBE(Game_::Scripts::InGameHUD) {
    INJECTED(_signalHub, _uiFrame);
    FIELDS(WinButton, LoseButton);
    OPERATIONS(OnWinButtonClick, OnLoseButtonClick);
}

void InGameHUD::OnCreated() {
    WinButton->clicked.Add({this, &InGameHUD::OnWinButtonClick});
    LoseButton->clicked.Add({this, &InGameHUD::OnLoseButtonClick});
}

void InGameHUD::OnDestroyed() {
    if (_signalHub) _signalHub->RemoveAllListeners(this);
}

void InGameHUD::OnWinButtonClick() {
    UI_Close();
    _uiFrame->StartRoutine(ShowResult(_uiFrame, true));
}

void InGameHUD::OnLoseButtonClick() {
    UI_Close();
    _uiFrame->StartRoutine(ShowResult(_uiFrame, false));
}

// Holds the frame and the result, not the HUD, which is closed before this starts.
Routine InGameHUD::ShowResult(Handle<Ostrel::UIFramework::UIFrame> frame, bool won) {
    co_await RealSeconds(kPauseSeconds);
    frame->Open<PostRoundDialog>(PostGameProps{.Won = won});
}

DESCRIBE(Game_::Scripts::PostRoundDialog) {
    INJECTED(_signalHub, _localization);
    FIELDS(OkButton, Text);
    OPERATIONS(OnOkButtonClick);
}

void PostRoundDialog::OnCreated() { OkButton->clicked.Add({this, &PostRoundDialog::OnOkButtonClick}); }

void PostRoundDialog::OnOpening() {
    Text->text = _localization->GetTranslation(Properties.Won ? "l_youwin" : "l_youlose");
}

void PostRoundDialog::OnOkButtonClick() {
    UI_Close();
    _signalHub->Get<Game::RoundEnd>().Dispatch(Properties.Won);
}

}  // namespace Game_::Scripts

DESCRIBE(BasicPanel) {}
