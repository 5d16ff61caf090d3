// The ways out of a level: a win, a loss and the reset button.

#include "screens/hud/main_ui.hpp"

#include "engine/core/log.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/clock/tick.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/sound/ui_sound.hpp"
#include "publisher/brelkit.hpp"
#include "puzzle/game/game_controller.hpp"
#include "puzzle/game/game_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "screens/hud/props_load_ui.hpp"

using namespace engine;
using GameState = GameController::GameState;

namespace {

constexpr float kClearanceDelay = 1;
constexpr float kRestartDelay = 1;

}  // namespace

Handle<SceneData> MainUi::OpenLevel() const {
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    // A won level can still be the loaded scene after play has begun again, so the phase alone is
    // not enough; RestartLevel gets null then and does nothing.
    return IsPlaying() && level != _wonLevel ? level : nullptr;
}

// Also called by UpdateUiProgressBar when the fill reaches 1. Win changes the phase, so a second
// tap or report returns here.
void MainUi::NextButtonClicked() {
    if (!IsPlaying()) return;
    Win();
    ShowEndGameFS();
    Log::Info("nextBtn");
}

void MainUi::ShowEndGameAfterRV(bool complete) {
    if (!IsPlaying()) return;
    GameController& game = GameController::instance();
    if (!complete) {
        // An unfinished video leaves the phase at Playing and only hands the game state back to
        // play.
        game.SetState(GameState::Gameplay);
        return;
    }
    Win();
    Log::Info("SkipRV complete");
    game.gameEndReason = GameController::GameEndReason::SkipRV;
    game.SetState(GameState::GameplayEnd);
    ShowEndGameGeneric();
}

void MainUi::Win() {
    _phase = Phase::Won;
    _wonLevel = GameplayController::instance().sceneData;
    // Now, because by the time an interstitial closes the next level may be in play.
    endGameGoldCount = CountReward();
    // Kept apart because the wheel may multiply endGameGoldCount later.
    _winEarnings = endGameGoldCount;
    _settlement = Settlement::Earned;
    gameInfo.skipBtn->GetObject().SetActive(false);
    HideHints();
    Tick::AddCallback({this, [] { EventCenter::Broadcast(EGameEvent::Scene_Clearance); }}, kClearanceDelay);
}

void MainUi::ShowEndGameFS() {
    GameController::instance().SetState(GameState::GameplayEnd);
    const ABTestsConfig& config = *PreLoader::abTestsConfig;
    if (config.AdBeforeEndGameUIEnabled && GameData::instance().levelId >= config.MinLevelBeforeFirstFSAd) {
        // The result flag is ignored: the end screen opens whatever the interstitial reports. With
        // a minimum of 5, level 4 skips this branch and level 5 can take it.
        Brelkit::ShowInterstitial({this, [this](bool) { ShowEndGameGeneric(); }},
                                  config.AdBeforeEndGameUI_ignoreConditions, AdPlacements::AdBeforeEndGameUI);
    } else {
        ShowEndGameGeneric();
    }
}

void MainUi::ShowDie() {
    if (!IsPlaying()) return;
    _phase = Phase::Lost;
    gameInfo.skipBtn->GetObject().SetActive(false);
    HideHints();
    dieInfo.rootGo->SetActive(true);
    PlayUiSound(UiSound::Error);
    Tick::AddCallback({this, &MainUi::DieRestart}, kRestartDelay);
}

void MainUi::ReloadLevel() {
    // The abandoned fill must not be shown, or paid for by a skip.
    clearanceRatio = 0;
    // UpdateUiProgressBar writes the ratio to both places, so both are cleared before the load.
    GameplayController::instance().clearanceRatio = 0;
    ForwardProgressToMetaHud(0, false, false);
    GameplayController::instance().LoadScene(GameData::instance().levelId, /*isDestroyScene=*/true);
}

void MainUi::DieRestart() {
    // The timer from ShowDie and a tap on the lose panel can both ask for the restart; whichever
    // comes second finds the phase changed and does nothing.
    if (_phase != Phase::Lost) return;
    ShowGame();
    ReloadLevel();
}

void MainUi::RestartLevel() {
    // Asked before ShowGame, which begins play anew and would hide that the level had ended.
    if (!OpenLevel()) return;
    ShowGame();
    propsLoadUI->ShowPropsLoading();
    ReloadLevel();
}
