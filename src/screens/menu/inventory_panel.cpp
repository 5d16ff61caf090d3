/*
 * Shows the balance and the lives, and leads from the header to other screens. A change of the
 * balance arrives as a signal, which starts a count on the coin label and refreshes the lives. The
 * lives manager writes to the lives labels itself once it has been handed them.
 */
#include "screens/menu/inventory_panel.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/label.hpp"
#include "foundation/events/event_center.hpp"
#include "frameworks/nav_bar/nav_bar.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/lives/lives_manager.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/menu/pages.hpp"
#include "screens/menu/popups.hpp"
#include "screens/menu/settings_screens.hpp"
#include "screens/shell/game_signals.hpp"
#include "screens/shell/inventory_manager.hpp"

using namespace engine;

namespace Game {

DESCRIBE(Game::InventoryPanel) {
    INJECTED(_uiFrame, _signalHub, _inventoryManager, _LivesManager);
    FIELDS(coinsIcon, coinsCountText, livesCountText, livesTimerText);
    OPERATIONS(OnClickAddMoreLives, OnClickOpenSettings, OnCoinsPanelClicked);
}

void InventoryPanel::OnCreated() {
    _signalHub->Get<InventoryChangedSignal>().AddListener(this, &InventoryPanel::OnInventoryChanged);
    // The truck shop takes its price straight from the save file, and says so with this event.
    EventCenter::AddListener(EGameEvent::UpdateGameInfoLevel, &*_inventoryManager, &InventoryManager::Refresh);
    // The signal tells only of changes, so the first balance has to be read here.
    ShowCoins(_inventoryManager->GetCoins());
}

void InventoryPanel::OnDestroyed() {
    // The hub may already be gone when the scene is torn down.
    if (_signalHub) _signalHub->RemoveAllListeners(this);
}

void InventoryPanel::OnInventoryChanged(int previous, int current) {
    constexpr float kCountSeconds = 0.5F;
    // Two counts would write to the same label in turn. The new one starts from the signal's
    // previous balance, not from the number on show: from 100 to 250, halfway shows 175.
    _coinLabelTweener.Kill();
    _coinLabelTweener = TweenProgress(*this, kCountSeconds, [this, previous, current](float progress) {
        ShowCoins(static_cast<int>(Lerp<double>(previous, current, progress)));
    });
    UpdateLivesUI();
}

void InventoryPanel::ShowCoins(int coins) { coinsCountText->text = std::to_string(coins); }

void InventoryPanel::UpdateLivesUI() { _LivesManager->UpdateLivesUI(livesTimerText, livesCountText); }

void InventoryPanel::OnClickAddMoreLives() {
    if (_LivesManager->IsLivesFull()) {
        // GetScreen fetches the effects panel without opening it, so it must already be open for
        // the message to show.
        _uiFrame->GetScreen<EffectsPanel>()->ShowHeartsFullErrorMessage();
    } else {
        _uiFrame->Open<MoreLivesNavBarScreen>();
    }
}

void InventoryPanel::OnClickOpenSettings() { _uiFrame->Open<SettingsNavBarScreen>(); }

void InventoryPanel::OnCoinsPanelClicked() {
    _uiFrame->GetScreen<Ostrel::UIFramework::Components::NavBar::NavBar>()->NavigateToScreen(kShopPage);
}

}  // namespace Game
