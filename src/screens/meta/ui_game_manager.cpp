/*
 * Runs the puzzle's HUD: the level label, progress, stars, buttons and the look of each
 * difficulty. The start resets the stars and opens the effects panel that later animations fetch
 * from the frame; progress updates then decide which buttons show. Clicks are passed on to the
 * main UI, which also knows whether the level is won. A win hides the buttons, plays its effect
 * and, after a pause, opens the level-complete screen, which reads the stars counted here.
 */
#include "screens/meta/ui_game_manager.hpp"

#include "engine/core/saturate.hpp"
#include "engine/platform/stores.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text/captions.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/boot/scene_names.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/options/settings_manager.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/save/progress.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/hud/fill_bar.hpp"
#include "screens/hud/main_ui.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/meta/level_pass.hpp"
#include "screens/rewards/rv_button.hpp"
#include "screens/shell/level_manager.hpp"

#include <algorithm>
#include <string>

using namespace engine;
using Game::EffectsPanel;
using Option = Game::SettingsManager::Option;

namespace {

constexpr float kStartDelay = 0.05F;
constexpr float kCelebrationSeconds = 2.5F;

}  // namespace

DESCRIBE(UIGameManager) {
    INJECTED(_uiFrame, _settingsManager, _LevelManager, _GameData);
    FIELDS(hud, levelText, startsText, starIcon, progressBarImage, progressBarText, skipBtn, nextBtn, eraseBtn,
           gameUIBG, mainUI, normalBG, hardBG, superHardBG, normalObjects, hardObjects, superHardObjects, restartButton,
           packingGauges);
    STATE(levelType, levelStars);
    OPERATIONS(OnClickNextButton, OnClickEraseButton, OnClickRestart, OnClickExit, Restart, EnableEraseButton);
}

void UIGameManager::OnBecameShared() {
    // The finished video reports straight to the main UI, without passing through this class.
    skipBtn->Get<RVButton>()->onRVCompleteCallBack = {mainUI, &MainUi::ShowEndGameAfterRV};
}

void UIGameManager::OnStart() {
    FollowCustomerScreen();
    // Level 7 is stored as 6. `StoreLevelStars` builds its key from this number, so it has to be
    // written before a win is stored.
    Service<Preferences>().SetInt(kLevelNumberKey, Progress::Level() - 1);
    levelText->text = Caption("common.level_n", Progress::Level());
    levelStars = 0;
    startsText->text = "0";

    // `AddStar` and `ShowWinScreen` use this panel without checking for it, so it is opened at the
    // start.
    _uiFrame->Open<EffectsPanel>();
    hud->SetActive(true);
    ShowFill(*progressBarImage, *progressBarText, 0, 0);
    Invoke(&UIGameManager::DelayedStart, kStartDelay);

    AudioManager::instance().isHapticActive = _settingsManager->Get(Option::Vibration);
    AudioManager::instance().isSoundActive = _settingsManager->Get(Option::SFX);

    levelType = _LevelManager->currentlevelDifficultyType;
    DressForDifficulty();
}

void UIGameManager::FollowCustomerScreen() {
    // The restart button and the gauges give way while the customers are shown. These listeners
    // follow later changes, and the last line of the method sets the state at the start.
    ClientManager::OnShowClients->Add({this, [this] { ShowPackingControls(false); }});
    ClientManager::OnHideClients->Add({this, [this] { ShowPackingControls(true); }});
    // When the level tables are already in, the first customer is there before this starts.
    const Handle<ClientManager> customers = *ClientManager::instance;
    // With no customer manager the controls are shown.
    ShowPackingControls(!customers || !customers->IsRunning());
}

void UIGameManager::ShowPackingControls(bool show) {
    restartButton->SetActive(show);
    for (const ObjectHandle& gauge : packingGauges) gauge->SetActive(show);
}

void UIGameManager::DelayedStart() {
    // The buttons start hidden. With `CancelButtonAllTime` the erase button returns at once, or
    // when a customer is selected if the customer feature is on; without it, `UpdateProgressbar`
    // decides.
    for (const ObjectHandle& button : {skipBtn, nextBtn, eraseBtn}) button->SetActive(false);
    const ABTestsConfig& flags = *PreLoader::abTestsConfig;
    if (!flags.CancelButtonAllTime) return;
    if (flags.ClientFeature) {
        EventCenter::AddListener(EGameEvent::ClientSelected, this, &UIGameManager::EnableEraseButton);
    } else {
        EnableEraseButton();
    }
}

void UIGameManager::DressForDifficulty() {
    // Each call also hides the decor of a difficulty that does not match, so all three have to
    // run. On a Hard level the second call sets the background, and the first and third switch
    // their objects off. An object listed under two difficulties would end up as the later call
    // leaves it.
    const auto dress = [this](LevelDifficultyTypes type, const Sprite& background, const auto& decor) {
        if (type == levelType) gameUIBG->sprite = background;
        for (const ObjectHandle& object : decor) object->SetActive(type == levelType);
    };
    dress(LevelDifficultyTypes::Normal, normalBG, normalObjects);
    dress(LevelDifficultyTypes::Hard, hardBG, hardObjects);
    dress(LevelDifficultyTypes::SuperHard, superHardBG, superHardObjects);
}

void UIGameManager::UpdateProgressbar(float amount, bool isClearance, bool isCarRoof) {
    ShowFill(*progressBarImage, *progressBarText, amount);
    nextBtn->SetActive(isClearance);
    // With `CancelButtonAllTime` the button is left alone, or an update without a car roof would
    // hide it again.
    if (!PreLoader::abTestsConfig->CancelButtonAllTime) eraseBtn->SetActive(isCarRoof);
    skipBtn->SetActive(IsSkipOnOffer(isClearance));
}

void UIGameManager::AddStar(Vec3 worldPosition) {
    // The count rises at once, while the label is left to the animation. Code that needs the
    // number should read `levelStars` and not the text.
    ++levelStars;
    const Vec2 start(Camera::Main()->WorldToScreenPoint(worldPosition));
    _uiFrame->GetScreen<EffectsPanel>()->DoStarAnimation(1, start, &starIcon->GetObject(), startsText);
}

void UIGameManager::BankWin() {
    StoreLevelStars(levelStars);
    // A starless win adds 0 here although the line above stores 1 for the level. The sum
    // saturates, so a very high score cannot wrap round.
    _GameData->SaveLeaderBoardScore(SaturatingAdd(_GameData->GetLeaderBoardScore(), levelStars));
}

void StoreLevelStars(int stars) {
    auto& preferences = Service<Preferences>();
    // The entry is overwritten without a look at the old one, so a replay with fewer stars lowers
    // it. With a stored number of 6 and no stars, `StarsForLevel6` becomes 1.
    preferences.SetInt("StarsForLevel" + std::to_string(preferences.GetInt(kLevelNumberKey)), std::max(stars, 1));
}

// Expects a star to take back, since the count has no floor here. The label changes at once,
// without a flight.
void UIGameManager::RemoveStar() { startsText->text = std::to_string(--levelStars); }

void UIGameManager::ShowWinScreen() {
    // Hidden before the pause, so that none of the three can be clicked during the 2.5 seconds of
    // celebration.
    for (const ObjectHandle& button : {skipBtn, nextBtn, eraseBtn}) button->SetActive(false);
    _uiFrame->GetScreen<EffectsPanel>()->DoWinEffect();
    Invoke(&UIGameManager::OpenLevelPass, kCelebrationSeconds);
}

void UIGameManager::OpenLevelPass() {
    _uiFrame->Open<LevelPass>();
    // Only the HUD object is switched off; the level-complete screen goes on reading this
    // manager's stars.
    hud->SetActive(false);
}

bool UIGameManager::IsLevelWon() const { return mainUI->HasWon(); }

void UIGameManager::OnClickNextButton() {
    mainUI->NextButtonClicked();
    // Stays hidden until a progress update reports clearance again.
    nextBtn->SetActive(false);
}

void UIGameManager::OnClickEraseButton() { mainUI->Undo(); }

void UIGameManager::Restart() { mainUI->RestartLevel(); }

void UIGameManager::OnClickExit() {
    // Refused after a win, like the quit button in the settings, so that the player goes on to the
    // level-complete screen and its payout.
    if (IsLevelWon()) return;
    mainUI->ShowGame();
    Service<Scenes>().LoadAsync(SceneNames::kMenu);
}

void UIGameManager::EnableEraseButton() { eraseBtn->SetActive(true); }
