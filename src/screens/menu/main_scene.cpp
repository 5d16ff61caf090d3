/*
 * Opens the menu's screens in order while reporting progress to the loading screen, then announces
 * that the scene is complete. Apart from that, it waits for two services that may finish in either
 * order, and announces when both are ready.
 */
#include "screens/menu/main_scene.hpp"

#include "frameworks/injection/di_container.hpp"
#include "frameworks/injection/lifecycle.hpp"
#include "frameworks/nav_bar/nav_bar.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "publisher/brelkit.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/menu/game_loc_service.hpp"
#include "screens/menu/inventory_panel.hpp"
#include "screens/menu/pages.hpp"
#include "screens/shell/game_signals.hpp"

using namespace Ostrel::UIFramework::Components::NavBar;

namespace Game {

DESCRIBE(Game::MainScene) {
    INJECTED(_signalHub, _uiFrame, _diContainer, _gameLocService);
    STATE(_brelkitInitialized, _tavrinInitialized);
}

void MainScene::OnStart() {
    // Subscribed before the screens are opened, so that a finish during that work is heard. The
    // result is not looked at.
    Brelkit::SubscribeOnInitFinishedEvent({this, [this](const auto& /*result*/) { BrelkitFinishInit(); }});
    auto& progress = _signalHub->Get<LoadingSceneProgressSignal>();
    progress.Dispatch(0.2F);
    // The frame is initialized before the first screen is opened in it.
    _uiFrame->Initialize();
    progress.Dispatch(0.4F);
    _uiFrame->Open<InventoryPanel>();
    progress.Dispatch(0.6F);
    _uiFrame->Open<NavBar>(NavBarProps{.MainUI = _uiFrame, .LocService = _gameLocService, .PreSelectIndex = kHomePage});
    progress.Dispatch(0.9F);
    _uiFrame->Open<EffectsPanel>();
    _signalHub->Get<MainSceneLoadingCompleteSignal>().Dispatch();
}

void MainScene::BrelkitFinishInit() {
    _brelkitInitialized = true;
    _signalHub->Get<BrelkitReady>().Dispatch();
    CheckServices();
}

void MainScene::TavrinFinishInit() {
    _tavrinInitialized = true;
    _signalHub->Get<TavrinReady>().Dispatch();
    CheckServices();
}

// Both finish methods set their flag and send their own signal before calling this, so the later
// one sends the joint signal, after both single ones.
void MainScene::CheckServices() {
    if (_brelkitInitialized && _tavrinInitialized) _signalHub->Get<AllServicesReady>().Dispatch();
}

}  // namespace Game
