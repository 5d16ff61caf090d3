/*
 * Answers the puzzle's requests by forwarding them to the HUD, the singletons of the meta game,
 * the coin service and the UI frame. It keeps no state of its own.
 */
#include "screens/shell/puzzle_screens.hpp"

#include "foundation/boot/pre_loader.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/home/golden_item_manager.hpp"
#include "screens/hud/main_ui.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/menu/shop_page.hpp"
#include "screens/meta/ui_game_manager.hpp"
#include "screens/shell/inventory_manager.hpp"

using namespace engine;

DESCRIBE(PuzzleScreens) {
    INJECTED(_inventoryManager, _uiFrame);
    FIELDS(hud);
}

void PuzzleScreens::StartCustomers() { (*ClientManager::instance)->Init(); }

void PuzzleScreens::DealGoldenItem(SceneData& level) {
    GoldenItemManager& golden = *GoldenItemManager::sharedInstance();
    if (!PreLoader::abTestsConfig->GameMeta) golden.CheckInGameForGoldenLevel();
    // The flag is read after the check above, so that what the check decides counts for this same
    // level.
    if (golden.goldenItemLevel) golden.SetRandomItemToGolden(level);
}

void PuzzleScreens::BankWin() {
    hud->BankWin();
    // The golden item and meta managers may be absent here, and then their share is skipped; the
    // HUD is required.
    if (const auto golden = GoldenItemManager::sharedInstance()) golden->BankWin();
    if (const auto metaHud = UIGameManager::sharedInstance()) metaHud->BankWin();
}

// Unlike `BankWin`, this needs the manager to exist, and so does `AddStar`.
LevelDifficultyTypes PuzzleScreens::LevelType() const { return UIGameManager::sharedInstance()->levelType; }

void PuzzleScreens::AddStar(Vec3 worldPosition) { UIGameManager::sharedInstance()->AddStar(worldPosition); }

void PuzzleScreens::ShowMessage(const std::string& message) {
    _uiFrame->GetScreen<Game::EffectsPanel>()->DoTextMessageAnimation(message);
}

// A price of 50 goes on as -50. The balance is not checked here, so the puzzle has to do that
// before it asks.
void PuzzleScreens::PayCoins(int amount) { _inventoryManager->AddCoins(-amount); }

void PuzzleScreens::OfferCoins() {
    _uiFrame->GetScreen<Game::EffectsPanel>()->ShowNotEnoughCoinsMessage();
    // The shop is opened first and then initialised through the frame, on the screen that the
    // frame holds for that type.
    _uiFrame->Open<Game::ShopNavBarScreen>();
    _uiFrame->GetScreen<Game::ShopNavBarScreen>()->Init();
}
