// The HUD's two end screens, and the reward that they count.

#include "screens/hud/main_ui.hpp"

#include "engine/ui/ui_tweens.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/clock/tick.hpp"
#include "foundation/save/progress.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/sound/ui_sound.hpp"
#include "publisher/brelkit.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/game/game_controller.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/rewards/coin_text.hpp"

using namespace engine;
using GameState = GameController::GameState;

namespace {

constexpr int kCoinsPerCell = 5;
constexpr float kRibbonInterval = 0.1F;
/// Each step of the reveal.
constexpr float kStepSeconds = 0.5F;
/// From the start of the count to the continue button.
constexpr float kContinueDelay = 1;
constexpr Vec3 kPaidPunch{0.3F, 0.3F, 0};

// Switched off first, so that an effect which is still active from last time is enabled afresh.
void Replay(Object& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

// The scale is zeroed before the part becomes active, so it is not seen at full size first. The
// tween is returned for callers to chain the next step.
Tween ComeIn(Object& part) {
    part.SetLocalScale(0);
    part.SetActive(true);
    return TweenScale(part, 1, kStepSeconds).SetEase(Ease::OutBack);
}

// The percentage is cut, not rounded: 0.996 shows as 99%, so 100% needs a ratio of at least 1.
void ShowFill(const MainUiEndGameInfo& screen, float ratio) {
    screen.progressBar->fillAmount = ratio;
    screen.progressBarText->text = std::to_string(static_cast<int>(ratio * 100)) + "%";
}

}  // namespace

// Without customers, 12 counted cells pay 60 coins. With them, the reward is the cleared share of
// the current customer's cash: a ratio of 0.8 and 50 in cash pay 40.
int MainUi::CountReward() const {
    if (!PreLoader::abTestsConfig->ClientFeature) {
        // The level-complete screen pays only customers.
        if (IsMetaFlow()) return 0;
        const OccupancyGrid& grid = GameplayController::instance().sceneData->sceneBox;
        return kCoinsPerCell * grid.CountOccupied(grid.Size().y);
    }
    return RoundToInt(clearanceRatio * static_cast<float>((*ClientManager::instance)->CurrentClient().Cash));
}

void MainUi::ShowEndGameGeneric() {
    GameController::instance().SetState(GameState::VictoryScreenView);
    // The meta flow is tested first, so the setting for the old level end matters only outside it.
    if (IsMetaFlow()) {
        Brelkit::HideBanner();
        ShowMetaWinScreen();
    } else if (PreLoader::abTestsConfig->OldLevelEnd) {
        ShowOldEndGameAfterAd();
    } else {
        ShowEndGameAfterAd();
    }
}

void MainUi::ShowEndGameAfterAd() {
    HideGameUI();
    endGameInfo.progressStateText->text.clear();
    OpenEndScreen(endGameInfo);
}

void MainUi::ShowOldEndGameAfterAd() { OpenEndScreen(oldEndGameInfo); }

// Resets the screen, then reveals it as a chain: go1 grows, its completion brings in go2, and that
// one's completion starts CountUp a second after opening. The callbacks keep a reference to the
// screen after this method has returned, so it must be one of the members, not a temporary.
void MainUi::OpenEndScreen(MainUiEndGameInfo& screen) {
    Replay(*screen.rootGo);
    for (const auto& part : {screen.go1, screen.go2, screen.go3, screen.btnGo}) part->SetActive(false);
    ShowFill(screen, 0);
    screen.goldText->text = CoinText(0);

    ThrowRibbons();
    AudioManager::instance().PlayOneAudio(GameConfig::level_done);
    AudioManager::instance().Haptic(HapticPreset::HeavyImpact);

    const auto showResult = [this, &screen] {
        ComeIn(*screen.go2).OnComplete({this, [this, &screen] { CountUp(screen); }});
    };
    ComeIn(*screen.go1).OnComplete({this, showResult});
}

void MainUi::ThrowRibbons() {
    // Staggered by sibling index: the ribbon with index 3 starts after 0.3 seconds.
    for (const Handle<Object>& ribbon : _ribbonsRoot->Children()) {
        Tick::AddCallback({ribbon, [ribbon] { Replay(*ribbon); }},
                          static_cast<float>(ribbon->SiblingIndex()) * kRibbonInterval);
    }
}

// The bar and the coins count up together in half a second, while the growth of go3 waits for a
// full second and calls OfferContinue as it starts.
void MainUi::CountUp(MainUiEndGameInfo& screen) {
    PlayUiSound(UiSound::Coin);
    TweenValue(*this, 0.0F, clearanceRatio, kStepSeconds, [&screen](float ratio) { ShowFill(screen, ratio); });
    const Tween coins = TweenValue(*this, 0, endGameGoldCount, kStepSeconds,
                                   [&screen](int count) { screen.goldText->text = CoinText(count); });
    // The address tells which screen this is. Only the new one has a wheel, which appears when the
    // coins have been counted, half a second before OfferContinue runs.
    if (&screen == &endGameInfo) {
        screen.progressStateText->text = clearanceRatio >= 1 ? "Full truck!" : "Almost full";
        coins.OnComplete({screen.GamifiedRv, &GamifiedRV::Show});
    }
    TweenScale(*screen.go3, 1, kStepSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kContinueDelay)
        .OnStart({this, [this, &screen] { OfferContinue(screen); }});
}

void MainUi::OfferContinue(MainUiEndGameInfo& screen) {
    screen.go3->SetLocalScale(0);
    screen.go3->SetActive(true);
    if (&screen == &endGameInfo) {
        // The wheel comes first, and a quick player is already watching its video.
        screen.btnGo->SetActive(!screen.GamifiedRv->IsWaitingForVideo());
        return;
    }
    // Only the old screen gets this far. With no wheel to wait for, its button comes on at once.
    screen.btnGo->SetActive(true);
    screen.go1->SetActive(false);
    Brelkit::ShowCrossPromo();
}

// Closes both screens, whichever was open. The tweens of the parts are killed first, because their
// callbacks would otherwise go on revealing a closed screen.
void MainUi::CloseEndScreens() {
    for (const MainUiEndGameInfo* screen : {&endGameInfo, &oldEndGameInfo}) {
        for (const auto& part : {screen->go1, screen->go2, screen->go3}) KillTweens(*part);
        screen->rootGo->SetActive(false);
    }
    endGameInfo.GamifiedRv->Hide();
}

void MainUi::Continue() {
    // The wheel and the continue button both lead here, and a win is paid once.
    if (_phase != Phase::Won) return;
    GameController::instance().SetState(GameState::Gameplay);
    ShowGame();
    GiveReward();
    if (PreLoader::abTestsConfig->ClientFeature) (*ClientManager::instance)->ShowClientSelection(true);
}

// PayWin settles the level's own earnings, so only what the wheel added is paid here. With
// earnings of 40 and a count tripled to 120, the extra is 80; without a bonus the difference is 0
// and nothing is added.
void MainUi::GiveReward() {
    PayWin();
    if (const int bonus = endGameGoldCount - _winEarnings) Progress::AddGold(bonus);
    UpdateGameInfoLevel();
    PunchScale(*gameInfo.goldText->GetObject().Parent(), kPaidPunch, kStepSeconds, {.vibrations = 6});
    PlayUiSound(UiSound::Coin);
}

// Works with PayWin, and the two may come in either order. If this runs first, the earnings become
// a debt that PayWin pays off; if PayWin runs first, they are marked as shown and added here. Both
// paths end in Settled, where further calls do nothing, so the earnings are added once.
void MainUi::BankWin() {
    if (_settlement == Settlement::Earned) {
        Progress::OweGold(_winEarnings);
        _settlement = Settlement::Owed;
    } else if (_settlement == Settlement::Shown) {
        Progress::AddGold(_winEarnings);
        _settlement = Settlement::Settled;
    }
}

void MainUi::PayWin() {
    if (_settlement == Settlement::Owed) {
        Progress::PayGoldOwed();
        _settlement = Settlement::Settled;
    } else if (_settlement == Settlement::Earned) {
        // A quit before the level counts keeps neither.
        _settlement = Settlement::Shown;
    }
}
