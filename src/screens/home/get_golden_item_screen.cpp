/*
 * Switches one screen between an offer and its rewarded state. It opens unrewarded, with the skip
 * button appearing after a second; a successful video grants the packages through
 * GoldenItemManager and flips the screen to the rewarded state. A failed video changes nothing, so
 * the offer stays.
 */
#include "screens/home/get_golden_item_screen.hpp"

#include "foundation/boot/pre_loader.hpp"
#include "foundation/boot/scene_names.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "publisher/brelkit.hpp"
#include "screens/home/golden_item_manager.hpp"
#include "screens/shell/blackout_fader.hpp"

namespace {

constexpr float kSkipDelay = 1;

}  // namespace

DESCRIBE(GetGoldenItemScreen) {
    INJECTED(_GameData, _BlackoutFader);
    FIELDS(watchRVButton, skipRVButton, nextButton, watchRVTitle, gotRVTitle);
    OPERATIONS(OnClickGetGoldenItemViaRV, OnClickLeaveToMainMenu, OnClickLeaveToHomeDeco);
}

void GetGoldenItemScreen::OnOpened() {
    Invoke([this] { skipRVButton->SetActive(true); }, kSkipDelay);
}

void GetGoldenItemScreen::ShowRewarded(bool rewarded) {
    // A reward can arrive before the skip delay is over. Without the cancel, the pending call
    // would bring the skip button back onto the rewarded screen.
    CancelInvoke();
    skipRVButton->SetActive(false);
    watchRVButton->SetActive(!rewarded);
    watchRVTitle->SetActive(!rewarded);
    nextButton->SetActive(rewarded);
    gotRVTitle->SetActive(rewarded);
}

void GetGoldenItemScreen::OnClickGetGoldenItemViaRV() {
    Brelkit::ShowRewardedVideo({this, &GetGoldenItemScreen::GetGoldenItem}, "GetGoldenItem");
}

void GetGoldenItemScreen::GetGoldenItem(bool success) {
    if (!success) return;
    GoldenItemManager::sharedInstance()->GrantPackages();
    ShowRewarded(true);
}

void GetGoldenItemScreen::OnClickLeaveToMainMenu() {
    if (PreLoader::abTestsConfig->GameMeta) {
        _BlackoutFader->GoToScene(SceneNames::kMenu);
    } else {
        UI_Close();
    }
}

void GetGoldenItemScreen::OnClickLeaveToHomeDeco() {
    const bool homeBegins = _GameData->IsAtStartOfHome();
    if (PreLoader::abTestsConfig->GameMeta) {
        _BlackoutFader->GoToScene(homeBegins ? SceneNames::kHome : SceneNames::kMenu);
    } else if (homeBegins && _GameData->GetAvailableFurniture() > 0) {
        // The home opens only if it is at its start and has a package to place; otherwise the
        // screen closes and the home button is shown.
        _BlackoutFader->GoToScene(SceneNames::kHome);
    } else {
        UI_Close();
        GoldenItemManager::sharedInstance()->SwitchInGameHomeButton(true);
    }
}
