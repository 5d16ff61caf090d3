/*
 * Binds the services of the puzzle, menu and home decoration scenes. Each installer first makes
 * its plain services, then calls `BindScreens` for the queue and the UI frame; the menu and the
 * decoration scene go on to bind a gift manager from a template. The frame and the gifts are moved
 * into the installer's scene, so that they are unloaded with it.
 */
#include "screens/shell/scene_installers.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/sound/ui_sound.hpp"
#include "frameworks/screens/screen_queue.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/gifts/gift_manager.hpp"
#include "screens/leftovers/mobile_notification_manager.hpp"
#include "screens/leftovers/upgrade_manager.hpp"
#include "screens/menu/game_loc_service.hpp"
#include "screens/shell/inventory_manager.hpp"

using namespace engine;
using namespace Ostrel::UIFramework;

namespace {

UIScreenBase::ScreenEvent::Handler SoundForPopups(Handle<UIFrame> frame, UiSound sound) {
    return [frame, sound](UIScreenBase& screen) {
        // The event comes for screens of every layer; the layer is looked up by the screen's type,
        // and panels that are not popups stay silent.
        if (frame->GetLayer(screen.GetType())->GetLayerInfo().LayerType == LayerType::Popup) PlayUiSound(sound);
    };
}

}  // namespace

DESCRIBE(SceneInstaller) { FIELDS(UISettings); }

void SceneInstaller::BindScreens() {
    FromNew<ScreenQueueManager::ScreenQueueManager>();
    const Handle<UIFrame> frame = UISettings.BuildUIFrame();
    frame->GetObject().MoveToScene(GetObject().GetScene());
    // The sounds are attached before the frame is bound, so the first popup opened by a service
    // that gets it injected is heard too.
    frame->OnScreenOpening.Add(SoundForPopups(frame, UiSound::PopupOpen));
    frame->OnScreenClosing.Add(SoundForPopups(frame, UiSound::PopupClose));
    BindObject(*frame);
}

void SceneInstaller::BindGiftManager(Handle<Object> giftManagerTemplate) {
    const Handle<Object> gifts = Instantiate(giftManagerTemplate);
    // The copy is made without a parent, so it has to be put into this scene explicitly.
    gifts->MoveToScene(GetObject().GetScene());
    BindObject(*gifts->Get<GiftManager>());
    Log::Info("finished binding {}", gifts->name);
}

DESCRIBE(GameInstaller) {}

void GameInstaller::Setup() {
    // A new one for each scene, which starts from the stored balance; `_coins` is not carried over
    // from the last scene.
    FromNew<Game::InventoryManager>();
    BindScreens();
    Log::Info("ui frame injected");
}

DESCRIBE(Game::MainInstaller) { FIELDS(GiftManagerTemplate); }

void Game::MainInstaller::Setup() {
    FromNew<InventoryManager>();
    FromNew<UpgradeManager>();
    FromNew<GameLocService>();
    FromNew<MobileNotificationManager>();
    BindScreens();
    BindGiftManager(GiftManagerTemplate);
}

DESCRIBE(Game::HomeDecoartionInstaller) { FIELDS(GiftManagerTemplate); }

// Unlike the menu, this scene binds no upgrade or notification manager, so nothing in it can count
// on getting them from here.
void Game::HomeDecoartionInstaller::Setup() {
    FromNew<InventoryManager>();
    FromNew<GameLocService>();
    BindScreens();
    BindGiftManager(GiftManagerTemplate);
}
