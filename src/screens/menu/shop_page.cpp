/*
 * Trades a watched video for coins, in the menu and in the puzzle. The coins enter the inventory
 * as soon as the video succeeds, and the flight that follows is only for show. Whether `_button`
 * is set decides if they fly to the header's counter or to the shop's own.
 */
#include "screens/menu/shop_page.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/label.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "publisher/brelkit.hpp"
#include "puzzle/boosters/in_game_boosters_ui_manager.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/menu/inventory_panel.hpp"
#include "screens/shell/inventory_manager.hpp"

using namespace engine;
using namespace Ostrel::UIFramework;

namespace Game {
namespace {

constexpr const char* kPlacement = "ShopCoinsRV";
/// What one flying coin stands for.
constexpr int kCoinWorth = 5;

}  // namespace

DESCRIBE(Game::ShopNavBarScreen) {
    INJECTED(_inventoryManager, _uiFrame);
    FIELDS(rvCoins, coinsRvButton, closeButton, coinsInGame, coinsInGameIcon, coinsRvText);
    OPERATIONS(OnCLickCoinsRV, OnClickClose);
}

void ShopNavBarScreen::OnScreenInit(UIFrame& mainUI, Components::NavBar::NavButton& owner) {
    NavBarScreen::OnScreenInit(mainUI, owner);
    ShowOffer();
}

void ShopNavBarScreen::Init() {
    closeButton->SetActive(true);
    // The label's parent is switched on, so that the whole counter appears and not just its
    // number.
    coinsInGame->GetObject().Parent()->SetActive(true);
    ShowBalance();
    ShowOffer();
}

void ShopNavBarScreen::ShowOffer() { coinsRvText->text = std::to_string(rvCoins); }

void ShopNavBarScreen::ShowBalance() { coinsInGame->text = std::to_string(_inventoryManager->GetCoins()); }

void ShopNavBarScreen::OnCLickCoinsRV() {
    Brelkit::ShowRewardedVideo({this, &ShopNavBarScreen::OnVideoEnded}, kPlacement);
}

void ShopNavBarScreen::OnVideoEnded(bool success) {
    if (!success) return;
    // Credited before the animation starts, so the balance does not depend on the flight being
    // seen to its end.
    _inventoryManager->AddCoinsWithoutUIChange(rvCoins);
    const Handle<EffectsPanel> effects = _uiFrame->GetScreen<EffectsPanel>();
    const Vec2 from(coinsRvButton->Position());
    if (_button) {
        const Handle<InventoryPanel> header = _uiFrame->GetScreen<InventoryPanel>();
        // An offer of 100 flies as 100 / 5 = 20 coins that count 5 each. The division drops a
        // remainder, so keep `rvCoins` a multiple of `kCoinWorth`.
        effects->DoCoinsAnimation(rvCoins / kCoinWorth, from, header->coinsIcon, header->coinsCountText, kCoinWorth);
    } else {
        effects->DoCoinsAnimation(rvCoins / kCoinWorth, from, coinsInGameIcon, nullptr);
        // The flight gets no label here, so the counter is rewritten at once from the balance,
        // which already holds the prize.
        ShowBalance();
    }
}

void ShopNavBarScreen::OnClickClose() {
    UI_Close();
    // Where there is a booster bar, it is told to leave its booster too; elsewhere closing is
    // enough.
    if (const auto bar = InGameBoostersUIManager::sharedInstance()) bar->OnClickExitBooster();
}

}  // namespace Game
