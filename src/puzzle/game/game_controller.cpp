/*
 * Moves the run between its game states and sends the publisher reports and ads that go with a
 * change. Control begins in `Init`, which hands the table load a callback; the callback brings up
 * language, level, customers and input in turn. After that each change of `_state` goes through
 * `SetState`: a start of play may have to pass the offline guard, and an end of play reports the
 * score and then shuts input off. `JsonController` remembers that the load was begun, so a later
 * `Init` goes straight to the callback.
 */
#include "puzzle/game/game_controller.hpp"

#include "engine/core/clock.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/language/language_manager.hpp"
#include "foundation/pools/scene_object_pool.hpp"
#include "publisher/brelkit.hpp"
#include "publisher/plane_mode_controller.hpp"
#include "puzzle/game/game_data.hpp"
#include "puzzle/input/input_manager.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/screens_port.hpp"

using namespace engine;
using Zarnik::Distribution::PlaneModeController;

namespace {

constexpr unsigned kParkedSeconds = 3600;
constexpr unsigned kMostParked = 500;

}  // namespace

DESCRIBE(GameController) { STATE(_state, levelStartTime, gameEndReason); }

void GameController::Init() { JsonController::instance().Init({this, &GameController::JsonLoadCallback}); }

void GameController::JsonLoadCallback() {
    LanguageManager::instance().Init();
    GameplayController::instance().Init();
    ScreensPort::Current().StartCustomers();
    // Input comes after the level, and its `Init` leaves input refused until a later
    // `Input_IsCanHandleInput` broadcast allows it.
    InputManager::instance().Init();
    SceneObjectPoolManager::instance().SetDestroyDelay(kParkedSeconds);
    SceneObjectPoolManager::instance().SetMaxSize(kMostParked);
    PlaneModeController::RegisterToInGameDisconnection({this, &GameController::OnDisconnected},
                                                       {this, &GameController::OnReconnected});
}

bool GameController::SetState(GameState newState) {
    // A repeated request counts as success and sends no second report or ad.
    if (newState == _state) return true;
    switch (newState) {
        case GameState::Initialization: break;
        case GameState::StartView:
            Brelkit::ShowCrossPromo();
            GameData::instance().nbAdsInLevel = 0;
            _state = newState;
            break;
        case GameState::Gameplay: return StartPlay();
        case GameState::GameplayEnd: EndPlay(); break;
        case GameState::VictoryScreenView: _state = newState; break;
    }
    return true;
}

bool GameController::StartPlay() {
    // Only these two states ask the guard and restart the level's time. From `GameplayEnd`, play
    // resumes unguarded and keeps the old `levelStartTime`. A refusal leaves `_state` as it was.
    if (_state == GameState::StartView || _state == GameState::VictoryScreenView) {
        if (!PlaneModeController::TryStartGame({})) return false;
        levelStartTime = static_cast<float>(Service<Clock>().Time());
    }
    Brelkit::HideCrossPromo();
    Brelkit::OnGameStarted(std::to_string(GameData::instance().levelId));
    _state = GameState::Gameplay;
    return true;
}

void GameController::EndPlay() {
    GameData& data = GameData::instance();
    const float ratio = GameplayController::instance().clearanceRatio;
    Brelkit::Internal::Analytics::GameFinishedParameters report;
    report.status = true;
    report.score = ratio;
    report.level = std::to_string(data.levelId);
    report.gameEndReason = ToJson(gameEndReason);
    report.eventProperties = {{"NbItemRotations", std::to_string(data.nbItemRotations)},
                              {"NbAds", std::to_string(data.nbAdsInLevel)}};
    Brelkit::OnGameFinished(report);
    Log::Info("Trandor: End ratio(Level score)={}", ratio);
    _state = GameState::GameplayEnd;
    // Leaving the end screen goes back to `Gameplay`, so the state alone would let the ended level be played on.
    EventCenter::Broadcast(EGameEvent::Input_IsCanHandleInput, false);

    const ABTestsConfig& flags = *PreLoader::abTestsConfig;
    if (flags.AdAfterEndGameUIEnabled && data.levelId >= flags.MinLevelBeforeFirstFSAd) {
        Brelkit::ShowInterstitial({}, flags.AdAfterEndGameUI_ignoreConditions, AdPlacements::AdAfterEndGameUI);
    }
    // Cleared only now, because the report above still needs the level's count.
    data.nbAdsInLevel = 0;
}

// Scale 0 halts whatever runs on scaled time until `OnReconnected` sets it back to 1.
void GameController::OnDisconnected() { Service<Clock>().SetTimeScale(0); }

void GameController::OnReconnected() { Service<Clock>().SetTimeScale(1); }

DESCRIBE(JsonController) { STATE(Initialized); }

void JsonController::Init(Callback LoadCallback) {
    // `exchange` sets the flag and yields its old value, so the first call goes on to load and
    // later ones end here, without using the callback they were given.
    if (std::exchange(Initialized, true)) {
        GameController::instance().JsonLoadCallback();
        return;
    }
    JsonManager& tables = JsonManager::instance();
    tables.LoadCallback = std::move(LoadCallback);
    tables.AddJson<ItemConfigInfoJsonData>();
    tables.AddJson<LevelInfoJsonData>();
    tables.AddJson<HardOnboardingLevelInfoJsonData>();
    tables.AddJson<SimpleOnboardingLevelInfoJsonData>();
    tables.AddJson<CarVarietyLevelData>();
}
