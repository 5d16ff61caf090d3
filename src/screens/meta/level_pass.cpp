/*
 * Runs the level-complete screen. Opening it shows the coins, calls for the payout, then shows,
 * sends off and stores the stars. A video can later double the game manager's star count, and the
 * next button chooses where the player goes. `starsNumber` is what the counter shows and is at
 * least 1, while the manager's `levelStars` is the real count and may be 0.
 */
#include "screens/meta/level_pass.hpp"

#include "engine/motion/tween.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/label.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/boot/scene_names.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/sound/event_audio_manager.hpp"
#include "foundation/sound/haptic_manager.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "publisher/brelkit.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/home/get_golden_item_screen.hpp"
#include "screens/home/golden_item_manager.hpp"
#include "screens/hud/main_ui.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/meta/ui_game_manager.hpp"
#include "screens/meta/ui_switcher.hpp"
#include "screens/race/lb_main.hpp"
#include "screens/race/lb_slote.hpp"
#include "screens/shell/blackout_fader.hpp"

using namespace engine;
using Game::EffectsPanel;

namespace {

constexpr Vec2 kCoinsStartFromIcon{-200, -50};
constexpr float kFirstStarDelay = 1.5F;
constexpr float kStarInterval = 0.12F;
constexpr float kBonusStarInterval = 0.05F;
constexpr float kBonusCountDelay = 1.4F;
constexpr float kStarFlightSeconds = 1;
constexpr float kStarShrinkSeconds = 0.5F;
constexpr float kFlyingStarScale = 0.8F;

int CoinsEarned() {
    // Without the customer feature there is no pay, and the client manager is not touched.
    if (!PreLoader::abTestsConfig->ClientFeature) return 0;
    const auto cash = static_cast<float>((*ClientManager::instance)->CurrentClient().Cash);
    // A clearance ratio of 0.8 on a customer's 120 gives 96.
    return RoundToInt(UISwitcher::sharedInstance()->mainUi->clearanceRatio * cash);
}

/// What each flying coin is worth, so that a large sum does not take for ever.
int LabelStep(int coins) {
    // Below 1000 this keeps the flight under 250 coins: 249 fly one by one, 250 fly as 50, 500 as
    // 50 and 999 as 99. From 1000 on the number grows with the sum again, so 4000 fly as 200.
    if (coins < 250) return 1;
    if (coins < 500) return 5;
    return coins < 1000 ? 10 : 20;
}

}  // namespace

DESCRIBE(LevelPass) {
    INJECTED(_BlackoutFader, _uiFrame, _GameData);
    FIELDS(targetPos, starPart, starsText, coinsText, coinIcon, coinSprite, rvLeader, leader2);
    STATE(starsNumber);
    OPERATIONS(ShowRVLeader, OnClickNextLevel);
}

void LevelPass::UpdateLevelPassUI() {
    CountUpCoins(CoinsEarned());
    // The flight is the payment: a player who quits now has the coins.
    UISwitcher::sharedInstance()->mainUi->PayWin();
    // A starless win shows, stores and sends one star, but `levelStars` itself stays 0.
    starsNumber = std::max(UIGameManager::sharedInstance()->levelStars, 1);
    starsText->text = std::to_string(starsNumber);
    SendStarsToRace(starsNumber);
    RecordStars();
}

void LevelPass::CountUpCoins(int coins) {
    const int step = LabelStep(coins);
    EffectsPanel& effects = *_uiFrame->GetScreen<EffectsPanel>();
    effects.ChangeElementsSprite(coinSprite);
    effects.DoMovingElementsAnimation(coins / step, Vec2(coinIcon->Position()) + kCoinsStartFromIcon, coinIcon,
                                      coinsText, static_cast<float>(step), nullptr, EffectsPanel::kTemplateSize,
                                      /*removecap=*/true);
}

void LevelPass::RecordStars() const {
    auto& preferences = Service<Preferences>();
    // The game manager stores this one below the level shown, hence the `+ 1` in the event.
    const int levelNumber = preferences.GetInt(kLevelNumberKey);
    StoreLevelStars(starsNumber);
    preferences.SetInt("SavedLevel", 0);
    Brelkit::TrackCustomEvent("stars_earned",
                              {{"nb_stars", starsNumber}, {"source", "end_level"}, {"current_level", levelNumber + 1}});
    // The map celebrates its new stage, and clears this.
    preferences.SetInt("GameWon", 1);
}

void LevelPass::SendStarsToRace(int count) {
    for (int star = 0; star < count; ++star) {
        // Each star is a delayed call of its own: three stars leave at 1.5, 1.62 and 1.74 seconds.
        Invoke(&LevelPass::AnimatedStar, kFirstStarDelay + kStarInterval * static_cast<float>(star));
    }
}

void LevelPass::AnimatedStar() {
    HapticManager::PlayLightHaptic();
    starsText->text = std::to_string(starsNumber);
    FlyStar(starPart->Position(), targetPos->Position());
}

void LevelPass::FlyStar(Vec3 from, Vec3 to) {
    Object& star = *Instantiate(starPart, starPart->Parent());
    // Switched on explicitly, so the icon can serve as the template even while it is hidden.
    star.SetActive(true);
    star.SetPosition(from);
    // `star` names the copy itself and not a local object, so the closure may outlive this method
    // for as long as the copy exists.
    const auto land = [&star] {
        HapticManager::PlayLightHaptic();
        star.Destroy();
    };
    TweenPosition(star, to, kStarFlightSeconds).SetEase(Ease::InBack).OnComplete({&star, land});
    // The shrinking is over halfway through the one-second flight.
    TweenScale(star, kFlyingStarScale, kStarShrinkSeconds);
    if (const auto audio = EventAudioManager::Instance()) audio->PlayLeaderboardStarEvent();
}

void LevelPass::ShowRVLeader() { Brelkit::ShowRewardedVideo({this, &LevelPass::DidWatchRV}, "LeaderboardMultiStars"); }

void LevelPass::DidWatchRV(bool watched) {
    const Handle<UIGameManager> hud = UIGameManager::sharedInstance();
    // A video that was not watched, or that ends when the game manager is gone, changes nothing.
    if (!watched || !hud) return;

    // Everything up to the doubling uses the old count. With 3 stars, three more go to the race
    // and three fly from the video button to the counter, and only then does the count become 6.
    // Doubling earlier would send 6 of each.
    SendStarsToRace(hud->levelStars);
    const Sequence bonus(*this);
    for (int star = 0; star < hud->levelStars; ++star) {
        bonus.InsertCallback(kBonusStarInterval * static_cast<float>(star),
                             {this, [this] { FlyStar(rvLeader->Position(), starPart->Position()); }});
    }
    // At normal time scale this comes 0.1 seconds before the first race star leaves at 1.5.
    // `AnimatedStar` reads the target as it launches, so those stars already aim at the place that
    // `ShowDoubledStars` has set.
    bonus.InsertCallback(kBonusCountDelay, {this, &LevelPass::ShowDoubledStars}).SetUnscaled();

    hud->levelStars *= 2;
    leader2->InitLeaderDataX2();
    // Hidden so that the bonus is not offered again, but not destroyed: the flights scheduled
    // above still read its position.
    rvLeader->SetActive(false);
}

void LevelPass::ShowDoubledStars() {
    // The one star that a starless win shows is not taken away again.
    starsNumber = std::max(UIGameManager::sharedInstance()->levelStars, 1);
    starsText->text = std::to_string(starsNumber);
    targetPos->SetPosition(leader2->m_PlayerSlot->GetObject().Position());
}

void LevelPass::OnClickNextLevel() {
    const Handle<GoldenItemManager> golden = GoldenItemManager::sharedInstance();
    // `golden` is looked into only when the flag is on, so the manager may be absent without it.
    const bool hadGoldenItem = PreLoader::abTestsConfig->HouseBuildMeta && golden->goldenItemLevel;
    // An item that did not get into the car has its own screen first, and this click does not
    // leave the scene.
    if (hadGoldenItem && !golden->goldenItemWasInCar) {
        _uiFrame->Open<GetGoldenItemScreen>();
        return;
    }
    const bool beginsHome = hadGoldenItem && _GameData->IsAtStartOfHome();
    _BlackoutFader->GoToScene(beginsHome ? SceneNames::kHome : SceneNames::kMenu);
}
