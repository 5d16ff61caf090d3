/*
 * Drives the menu's home page: each placing rebuilds the saga map, and its two click handlers
 * leave for the puzzle or the home scene through the fader. The rank and team pages are registered
 * here and add no behaviour to their base.
 */
#include "screens/menu/pages.hpp"

#include "engine/scene/object.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/boot/scene_names.hpp"
#include "frameworks/injection/lifecycle.hpp"
#include "publisher/brelkit.hpp"
#include "screens/saga/new_saga_map.hpp"
#include "screens/shell/blackout_fader.hpp"

using namespace Ostrel::UIFramework;

namespace Game {

DESCRIBE(Game::HomeNavBarScreen) {
    INJECTED(_BlackoutFader);
    FIELDS(_sagamap, homeDecorationButton);
    OPERATIONS(OnClickLoadGameScene, OnClickLoadHomeDecorationScene);
}

void HomeNavBarScreen::OnScreenInit(UIFrame& mainUI, Components::NavBar::NavButton& owner) {
    NavBarScreen::OnScreenInit(mainUI, owner);
    Brelkit::HideBanner();
}

void HomeNavBarScreen::OnPagePlaced() {
    // Read again at each placing; with the flag off the button is hidden, and the page offers no
    // click into the home scene.
    homeDecorationButton->SetActive(PreLoader::abTestsConfig->HouseBuildMeta);
    // A nav bar that is opened again places its pages again.
    _sagamap->ClearSagaMap();
    _sagamap->InitSagaMap();
}

void HomeNavBarScreen::OnClickLoadGameScene() { _BlackoutFader->GoToScene(SceneNames::kPuzzle); }

void HomeNavBarScreen::OnClickLoadHomeDecorationScene() { _BlackoutFader->GoToScene(SceneNames::kHome); }

DESCRIBE(Game::RankNavBarScreen) {}

DESCRIBE(Game::TeamNavBarScreen) {}

}  // namespace Game
