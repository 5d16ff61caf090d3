/*
 * Shows the meta HUD exactly when the scene has a shared ABMetaManager, and in that case switches
 * the listed core HUD elements off.
 */
#include "screens/meta/ui_switcher.hpp"

#include "engine/scene/object.hpp"
#include "screens/hud/main_ui.hpp"
#include "screens/meta/ab_meta_manager.hpp"

DESCRIBE(UISwitcher) { FIELDS(metaHud, coregameHudElements, mainUi); }

void UISwitcher::OnStart() {
    const bool isMetaFlow = static_cast<bool>(ABMetaManager::sharedInstance());
    metaHud->SetActive(isMetaFlow);
    if (!isMetaFlow) return;
    for (const auto& element : coregameHudElements) element->SetActive(false);
}
