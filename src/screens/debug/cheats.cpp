/*
 * Carries out the debug popups and the loose debug buttons. Both skips on the map go through
 * `SkipSagaLevel`, and both wins go through the puzzle screen's own next button. The frame rate
 * popup measures in a routine that starts when it opens and stops when it closes.
 */
#include "screens/debug/cheats.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/wait.hpp"
#include "engine/platform/application.hpp"
#include "engine/ui/label.hpp"
#include "foundation/save/progress.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/home/home_decoration_manager.hpp"
#include "screens/meta/ui_game_manager.hpp"
#include "screens/saga/new_saga_map.hpp"
#include "screens/shell/inventory_manager.hpp"

#include <cmath>

using namespace engine;

namespace {

constexpr int kCoins = 3000;
constexpr double kPauseSeconds = 0.5;
constexpr double kSampleSeconds = 0.1;

std::string LevelText() { return "level " + std::to_string(Progress::Level()); }

void SkipSagaLevel() {
    const Handle<NewSagaMap> map = NewSagaMap::Instance();
    // Cleared while progress still has the old level, and built once it has the new one, so that
    // the map is laid out for the level just reached. Without a map, progress moves on all the
    // same.
    if (map) map->ClearSagaMap();
    Progress::SetLevel(Progress::Level() + 1);
    if (map) map->InitSagaMap();
}

}  // namespace

DESCRIBE(CheatsPopUp) {
    INJECTED(_inventoryManager, _uIFrame);
    FIELDS(levelNumber);
    OPERATIONS(OnClickGet3000Coins, OnClickShowHideFPS, OnClickClose);
}

void CheatsPopUp::OnOpening() { ShowLevel(); }

void CheatsPopUp::ShowLevel() { levelNumber->text = LevelText(); }

void CheatsPopUp::OnClickGet3000Coins() { _inventoryManager->AddCoins(kCoins); }

void CheatsPopUp::OnClickShowHideFPS() {
    // Asks the frame instead of keeping a flag, which would go wrong once the popup is closed by
    // its own button.
    if (_uIFrame->IsVisible<Game::FPSPop>()) {
        _uIFrame->Close<Game::FPSPop>();
    } else {
        _uIFrame->Open<Game::FPSPop>();
    }
}

namespace Game {

DESCRIBE(Game::SagaCheatsPopUp) { OPERATIONS(OnClickSkipLevel); }

void SagaCheatsPopUp::OnClickSkipLevel() {
    SkipSagaLevel();
    // The label was filled in on opening and would still show the level before the skip.
    ShowLevel();
}

DESCRIBE(Game::InGameCheatsPopUp) { OPERATIONS(OnClickWin); }

void InGameCheatsPopUp::OnClickWin() {
    // Without a puzzle screen the press does nothing.
    if (const auto hud = UIGameManager::sharedInstance()) hud->OnClickNextButton();
}

DESCRIBE(Game::FPSPop) {
    FIELDS(fpsText);
    STATE(count);
    OPERATIONS(OnClickClose);
}

void FPSPop::OnOpening() {
    // Ends a routine left from an earlier opening; otherwise two would write to the same label.
    _routine.Stop();
    _routine = StartRoutine(FPSRoutine());
}

Routine FPSPop::FPSRoutine() {
    while (true) {
        const Clock& clock = Service<Clock>();
        // Any scale but 1 counts as a pause, a faster one too. The wait before `continue` is
        // needed: without it the loop would never give control back.
        if (clock.TimeScale() != 1) {
            fpsText->text = "Pause";
            co_await RealSeconds(kPauseSeconds);
            continue;
        }
        co_await RealSeconds(kSampleSeconds);
        // Taken from the latest delta alone, not from an average: 0.03 s gives 33.3, shown as 33.
        // A delta of 0 gives 0, which avoids a division by zero.
        count = clock.RealDelta() > 0 ? 1 / clock.RealDelta() : 0;
        fpsText->text = "FPS :" + std::to_string(static_cast<int>(std::nearbyint(count)));
        co_await RealSeconds(kPauseSeconds);
    }
}

}  // namespace Game

DESCRIBE(CheatButtons) {
    FIELDS(lvlnum);
    OPERATIONS(OnClickSkipLevelSagaMap, OnClickSkipLevelingame, OpenAnotherFurniture);
}

void CheatButtons::OnWake() { GetObject().SetActive(Service<Application>().debug); }

void CheatButtons::OnClickSkipLevelSagaMap() {
    SkipSagaLevel();
    // The label is optional; the level is skipped either way.
    if (lvlnum) lvlnum->text = LevelText();
}

void CheatButtons::OpenAnotherFurniture() {
    // Does nothing where there is no home.
    if (const auto home = HomeDecorationManager::sharedInstace()) home->ShowPackage(true);
}

void CheatButtons::OnClickSkipLevelingame() {
    if (const auto hud = UIGameManager::sharedInstance()) hud->OnClickNextButton();
}
