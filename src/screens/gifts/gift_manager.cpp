/*
 * Checks a gift index, brings up the gift screen and hands it the chosen gift together with the
 * callback for when it is taken. The screen calls back here to leave, either by closing or by a
 * fade to another scene.
 */
#include "screens/gifts/gift_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/input.hpp"
#include "foundation/boot/scene_names.hpp"
#include "frameworks/injection/lifecycle.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/gifts/gift_panal.hpp"
#include "screens/shell/blackout_fader.hpp"

using namespace engine;

DESCRIBE(GiftManager) {
    INJECTED(_uiFrame, _BlackoutFader);
    FIELDS(giftsData, goToMainMenuOnExit);
    OPERATIONS(TestOpenGift, ExitGift, OnCLickExitToMainMenu, OnCLickExitTomainScene);
}

void GiftManager::OpenGift(int index, Delegate<void()> taken) {
    // An empty list refuses even index 0. On this path `taken` is dropped without running.
    if (index < 0 || index >= std::ssize(giftsData)) {
        Log::Error("Gift index is greater than gift data list or less than zero");
        return;
    }
    // A screen that is already visible is reused, and OpenGiftScreen restarts it with the new
    // gift.
    if (!_uiFrame->IsVisible<GiftPanal>()) _uiFrame->Open<GiftPanal>();
    _uiFrame->GetScreen<GiftPanal>()->OpenGiftScreen(giftsData[index], std::move(taken));
}

void GiftManager::ExitGift() {
    Log::Info("exit");
    _uiFrame->Close<GiftPanal>();
}

void GiftManager::OnCLickExitToMainMenu() { _BlackoutFader->GoToScene(SceneNames::kMenu); }

void GiftManager::OnCLickExitTomainScene() { _BlackoutFader->GoToScene(SceneNames::kPuzzle); }

void GiftManager::OnUpdate() {
    if (Service<Application>().debug && Service<Input>().KeyPressed(Key::M)) TestOpenGift();
}
