/*
 * Runs the puzzle's HUD: the start view, the bars and buttons of play, and the switch to the end
 * and fail screens. OnWake shows the start, connects the controls and subscribes to the puzzle's
 * events, which drive most of what follows. ShowGame puts the HUD back to its state at the
 * beginning of a level. The shelf slider works both ways: a drag is passed on to the level and the
 * event centre, and each late update copies the shelf's position back into it.
 */
#include "screens/hud/main_ui.hpp"

#include "foundation/boot/pre_loader.hpp"
#include "foundation/clock/tick.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/save/progress.hpp"
#include "foundation/ui/ui_event_listener.hpp"
#include "publisher/brelkit.hpp"
#include "puzzle/game/game_controller.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/hud/fill_bar.hpp"
#include "screens/hud/props_load_ui.hpp"
#include "screens/hud/undo_button_visual_changes.hpp"
#include "screens/rewards/coin_text.hpp"

#include <fmt/core.h>

using namespace engine;

DESCRIBE(MainUi) {
    FIELDS(_ribbonsRoot, startInfo, gameInfo, dieInfo, endGameInfo, oldEndGameInfo, encouragementStr, goldBeishu);
    STATE(clearanceRatio, endGameGoldCount, bili25, bili50, bili80, propsLoadUI, _phase, _settlement, _winEarnings);
}

void MainUi::OnWake() {
    ShowStart();
    WireControls();
    ListenToThePuzzle();
    propsLoadUI = GetObject().GetInChildren<PropsLoadUI>();
}

void MainUi::OnStart() {
    ClientManager::OnShowClients->Add({this, &MainUi::HideGameUI});
    UpdateGameInfoLevel();
}

void MainUi::OnDestroy() { EventCenter::Cleanup(); }

void MainUi::ShowStart() {
    GameController::instance().SetState(GameController::GameState::StartView);
    startInfo.rootGo->SetActive(true);
    gameInfo.rootGo->SetActive(false);
    dieInfo.rootGo->SetActive(false);
    CloseEndScreens();
    // Comes last because ShowGame turns on the game HUD that was switched off above. With the
    // client feature on, the start view waits for ClientSelected instead.
    if (!PreLoader::abTestsConfig->ClientFeature) ShowGame();
}

void MainUi::WireControls() {
    // These buttons share one handler, which tells them apart by the object it is given. A button
    // added here also needs a branch in OnGameClickBtn, or its taps do nothing.
    for (const auto& button : {gameInfo.brushxinBtn, gameInfo.nextBtn, gameInfo.chehuiItemBtn}) {
        UIEventListener::GetPointer(button)->onClick.Add({this, &MainUi::OnGameClickBtn});
    }
    for (const auto& button : {endGameInfo.btnGo, oldEndGameInfo.btnGo, dieInfo.diGo, dieInfo.chongxinStart}) {
        UIEventListener::GetPointer(button)->onClick.Add({this, &MainUi::OnEndGameClickBtn});
    }
    gameInfo.slider->valueChanged.Add({this, &MainUi::OnShelfSlider});

    RVButton& skip = *gameInfo.skipBtn;
    skip.rvType = AdPlacements::SkipLevelRV;
    // The level is skipped through this callback when the video is complete, so the button is not
    // in the lists above.
    skip.onRVCompleteCallBack = {this, &MainUi::ShowEndGameAfterRV};
    skip.fsAlwaysReplacesRV = PreLoader::skipLevelRvConfig->alwaysUseFS;
    skip.canDowngradeToFs = PreLoader::skipLevelRvConfig->canDowngradeToFS;
}

void MainUi::ListenToThePuzzle() {
    EventCenter::AddListener(EGameEvent::Scene_RoundEnd, this, &MainUi::ShowDie);
    EventCenter::AddListener(EGameEvent::UpdateUiProgressBar, this, &MainUi::UpdateUiProgressBar);
    EventCenter::AddListener(EGameEvent::UpdateGameInfoLevel, this, &MainUi::UpdateGameInfoLevel);
    EventCenter::AddListener(EGameEvent::Update_Tutorial, this, &MainUi::UpdateTutorial);
    EventCenter::AddListener(EGameEvent::Input_IsCanHandleInput, this, &MainUi::onHandleInput);
    EventCenter::AddListener(EGameEvent::Scene_Clearance, this, &MainUi::HideGameUI);
    EventCenter::AddListener(EGameEvent::Item_BackOnShelf, this, &MainUi::SayBackOnShelf);
    // Without the client feature ShowStart has already called ShowGame, and there is no choice of
    // client to wait for.
    if (PreLoader::abTestsConfig->ClientFeature) {
        EventCenter::AddListener(EGameEvent::ClientSelected, this, &MainUi::ShowGame);
    }
}

void MainUi::ShowGame() {
    const ABTestsConfig& config = *PreLoader::abTestsConfig;
    _phase = Phase::Playing;
    // The marks for the shares reached start afresh with each game.
    bili25 = bili50 = bili80 = false;
    // A delayed restart from an earlier failure may still be waiting, and it would throw the
    // player out of the new game.
    Tick::RemoveCallback({this, &MainUi::DieRestart});

    gameInfo.rootGo->SetActive(true);
    dieInfo.rootGo->SetActive(false);
    CloseEndScreens();
    gameInfo.carRoofShengyin->SetActive(false);
    gameInfo.nextBtn->SetActive(false);
    gameInfo.skipBtn->GetObject().SetActive(false);
    // The undo button shows from the start only when it is configured to be there all the time and
    // the meta flow is off.
    gameInfo.chehuiItemBtn->SetActive(config.CancelButtonAllTime && !config.GameMeta);
    EmptyBars();
    HideHints();
}

void MainUi::HideGameUI() { gameInfo.rootGo->SetActive(false); }

void MainUi::UpdateGameInfoLevel() {
    gameInfo.goldText->text = CoinText(Progress::Gold());
    gameInfo.levelText->text = fmt::format("Level {}", Progress::CompleteLevel());
    EmptyBars();
}

void MainUi::EmptyBars() {
    gameInfo.slider->SetValue(0);
    // A tween still running from the last level would go on moving the bar after it was emptied.
    KillTweens(*gameInfo.progressBar);
    ShowFill(*gameInfo.progressBar, *gameInfo.progressText, 0, 0);
}

void MainUi::OnShelfSlider(float value) {
    // The event only moves the shelf. Unless the level is told too, its next layout would undo the move.
    if (const Handle<SceneData> level = GameplayController::instance().sceneData) {
        // The level is given the change, not the position: with the slider at 0.5 and a draw of
        // 0.2, it gets 0.3. With no level loaded only the event goes out.
        level->SetPropBarDraw(value - level->propBarDraw);
    }
    EventCenter::Broadcast(EGameEvent::GameInfoSlider, value);
}

void MainUi::OnLateUpdate() {
    if (const Handle<SceneData> level = GameplayController::instance().sceneData) {
        // Keeps the knob in step when the shelf is moved by something other than the slider.
        gameInfo.slider->value = level->ShelfPosition();
    }
    // A caption may come, or move, while the word shows.
    if (gameInfo.encouragementText->GetObject().IsActive()) KeepEncouragementClear();
}

void MainUi::onHandleInput(bool canHandleInput) {
    // Only the return of input matters here. By then a move may have changed what can be undone
    // and which tutorial step is due.
    if (!canHandleInput) return;
    gameInfo.chehuiItemBtn->Get<UndoButtonVisualChanges>()->UpdateVisuals();
    UpdateTutorial();
}

void MainUi::OnGameClickBtn(Handle<Object> go, const PointerEvent&, const std::any&) {
    // Taps that arrive outside play, such as after the level has ended, are dropped.
    if (!IsPlaying()) return;
    if (go == gameInfo.nextBtn) {
        NextButtonClicked();
    } else if (go == gameInfo.chehuiItemBtn) {
        Undo();
    } else if (go == gameInfo.brushxinBtn) {
        Brelkit::TrackCustomEvent("Reset_button_Click");
        RestartLevel();
    }
}

void MainUi::OnEndGameClickBtn(Handle<Object> go, const PointerEvent&, const std::any&) {
    // There is no test for play here, as these buttons belong to screens shown once play is over.
    // The old and the new end screen lead to the same step.
    if (go == endGameInfo.btnGo || go == oldEndGameInfo.btnGo) {
        Continue();
    } else if (go == dieInfo.diGo || go == dieInfo.chongxinStart) {
        DieRestart();
    }
}

void MainUi::Undo() {
    // With no open level the tap does nothing.
    if (const Handle<SceneData> level = OpenLevel()) level->_WithdrawItem(nullptr);
}
