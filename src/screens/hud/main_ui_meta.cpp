// Where the HUD hands over to the meta flow's.

#include "screens/hud/main_ui.hpp"

#include "screens/meta/ab_meta_manager.hpp"
#include "screens/meta/ui_game_manager.hpp"

bool MainUi::IsMetaFlow() { return static_cast<bool>(ABMetaManager::sharedInstance()); }

// With no meta HUD this does nothing, so ReloadLevel can call it in either flow.
void MainUi::ForwardProgressToMetaHud(float ratio, bool isClearance, bool isCarRoof) {
    if (const auto hud = UIGameManager::sharedInstance()) hud->UpdateProgressbar(ratio, isClearance, isCarRoof);
}

// The instance is used unchecked, so call this only while the meta HUD exists.
void MainUi::ShowMetaWinScreen() { UIGameManager::sharedInstance()->ShowWinScreen(); }
