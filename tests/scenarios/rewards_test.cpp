/*
 * Checks what a finished level pays, when the coins are booked and how videos change either. The
 * tests pack a truck, fully or in part, then compare `Progress` with the expected level and gold,
 * and the event list with the expected ads. `Rewards` covers plain payment and restarts, `Wheel`
 * the multiplier on the end screen, and `SkipVideo` the button that ends a level early.
 */
#include "foundation/save/progress.hpp"
#include "puzzle/game/game_controller.hpp"
#include "scenarios/hud_scenario.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/rewards/bonus_rv_label_script.hpp"

using namespace engine;

namespace playtest {
namespace {

using Rewards = HudScenario;

TEST_F(Rewards, ACustomerPaysForTheShareThatIsFilledAndProgressSurvivesARestart) {
    UsePreset("classic");
    Launch();
    Run("save Gold 7");
    int balance = 7;
    for (const int bars : {5, 6}) {
        TakeJob();
        const int cash = (*ClientManager::instance)->CurrentClient().Cash;
        // Rounds to the nearest coin by adding half of 6 before the integer division. With a cash
        // of 50, five bars give (250 + 3) / 6 = 42, and six give 50.
        const int reward = (cash * bars + 3) / 6;
        PackBars(bars);
        // A truck that is not full does not end the level by itself.
        if (bars == 5) Click(kNext);
        WaitForText("Continue");
        EXPECT_EQ(TextOf("MainUi.oldEndGameInfo.progressBarText"), bars == 5 ? "83%" : "100%");
        EXPECT_EQ(TextOf("MainUi.oldEndGameInfo.goldText"), fmt::format("{} <sprite index=0>", reward));
        // Nothing is booked while the end screen is up; the coins come on leaving it.
        EXPECT_EQ(Progress::Gold(), balance);

        LeaveEndScreen();
        balance += reward;
        EXPECT_EQ(Progress::Gold(), balance);
        EXPECT_FALSE(Offers(kReset));
    }

    Restart();
    TakeJob();
    EXPECT_EQ(TextOf("MainUi.gameInfo.levelText"), "Level 3");
    EXPECT_EQ(TextOf("MainUi.gameInfo.goldText"), fmt::format("{} <sprite index=0>", balance));
}

TEST_F(Rewards, AQuitOnTheEndScreenKeepsTheWinWithItsCoinsAndAQuitBeforeTheTruckLeavesKeepsNeither) {
    UsePreset("classic");
    Launch();
    TakeJob();
    PackBars(6);
    Wait(0.5);
    Restart();
    TakeJob();
    // Half a second after the last bar the win is not yet saved, so the level starts over.
    EXPECT_EQ(std::pair(Progress::Level(), Progress::Gold()), std::pair(1, 0));

    PackBars(6);
    WaitForText("Continue");
    const int reward = Hud().endGameGoldCount;
    ASSERT_GT(reward, 0);
    // However long the player looks at it.
    Wait(30);
    Restart();
    TakeJob();
    EXPECT_EQ(std::pair(Progress::Level(), Progress::Gold()), std::pair(2, reward));
    // The reward was paid out after the restart although the player never took it, and nothing
    // owed remains to be paid again.
    EXPECT_EQ(Progress::GoldOwed(), 0);
}

TEST_F(Rewards, WithoutCustomersEveryCellOfTheWonTruckPaysHoweverLongTheAd) {
    const std::string bar = Block(2, 1, 1);
    // The truck has 2 * 2 * 3 = 12 cells, filled by six bars of 2, one of them fixed. The 60 coins
    // are 5 a cell, the fixed bar's included.
    ProvideLevel("2_2_3", {bar, bar, bar, bar, bar, FixedBlock({2, 1, 1}, {0, 0, 2})}, /*copies=*/2);
    Play();
    Run("ads ready 6");
    // `index % 3` gives 0, 1, 2, 0, 1: two bars each at 0 and 1, and one at 2, where the fixed bar
    // already lies.
    for (int index = 0; index < 5; ++index) Hand().Place(ItemAt(index), 0, index % 3);
    EXPECT_EQ(TakeEvents("ad", "AdBeforeEndGameUI").size(), 1U);
    LeaveEndScreen();
    EXPECT_EQ(Progress::Gold(), 60);
    EXPECT_EQ(TextOf("MainUi.gameInfo.levelText"), "Level 2");
}

class Wheel : public HudScenario {
protected:
    static constexpr const char* kBonus = "GamifiedRV.BonusButtonTapped";

    /// Wins 50 coins.
    GamifiedRV& Open() {
        Play(1, R"("OldLevelEnd": false, "AdBeforeEndGameUIEnabled": false)");
        PackBars(5);
        Click(kNext);
        GamifiedRV& wheel = *Hud().endGameInfo.GamifiedRv;
        WaitUntil([&] { return wheel.clickable; }, "the wheel");
        return wheel;
    }
};

TEST_F(Wheel, PaysWhatItsButtonShowedOnceAndOnlyForAWatchedVideo) {
    struct Case {
        const char* ads;
        float multiplier;
        int paid;
    };
    // The wheel multiplies the 50 coins, so 1.5 pays 75. A failed video pays the plain 50,
    // whatever the button promised.
    for (const auto& [ads, multiplier, paid] :
         {Case{"ready 3", 3, 150}, Case{"ready 3", 2, 100}, Case{"ready 3", 1.5F, 75}, Case{"fail 3", 2, 50}}) {
        SCOPED_TRACE(fmt::format("{} x{}", ads, multiplier));
        GamifiedRV& wheel = Open();
        const int before = Progress::Gold();
        EXPECT_TRUE(Shows("Almost full"));
        Run(fmt::format("ads {}", ads));
        // The first of these taps come before the continue button has.
        WaitUntil([&] { return wheel.currentBonus->multiplier == multiplier; });
        Game().Click(kBonus);
        EXPECT_EQ(wheel.buttonLabel->text, fmt::format("{} <sprite index=0>", multiplier * 50));
        Wait(1);
        EXPECT_FALSE(wheel.closeButton->IsActive());
        // Called while the 3-second video runs: a second tap or a cancel must neither pay nor ask
        // for another video.
        wheel.BonusButtonTapped();
        wheel.CancelButtonTapped();
        Wait(3);
        EXPECT_EQ(Progress::Gold() - before, paid);
        EXPECT_EQ(TakeEvents("ad", "EndMultiply").size(), 1U);
    }
}

TEST_F(Wheel, TicksOnceALabelAndIsGoneOnceThePlainRewardIsTaken) {
    GamifiedRV& wheel = Open();
    // Drops the events of the opening, so that only the ticks of the next two seconds are counted.
    Game().TakeEvents();
    Wait(2);
    EXPECT_EQ(TakeEvents("haptic", "LightImpact").size(), 8U);

    Click("Take it !");
    EXPECT_FALSE(wheel.parent->IsActive());
    wheel.BonusButtonTapped();
    wheel.LeaveScreen();
    Wait(1);
    EXPECT_EQ(Progress::Gold(), 50);
    EXPECT_TRUE(TakeEvents("ad", "EndMultiply").empty());
}

TEST_F(Wheel, LeftBeforeTheTruckHasGoneItStillLetsTheLevelCount) {
    Open();
    Run("ads none");
    Game().Click(kBonus);
    Game().Click(kReset);
    Wait(2);
    EXPECT_EQ(std::pair(Progress::Level(), Progress::Gold()), std::pair(2, 50));
}

class SkipVideo : public HudScenario {
protected:
    using Status = RVButton::RVButtonStatusEnum;

    static Status ButtonStatus() { return Hud().gameInfo.skipBtn->status; }
};

TEST_F(SkipVideo, IsOfferedAtTheFirstReportAfterTheDelayAndEndsTheLevelIfWatched) {
    Play();
    PackBars(2);
    Wait(45);
    EXPECT_FALSE(Offers(kSkip));
    // The 45 seconds alone do not bring the button; it appears once more bars are packed.
    PackBars(3);
    Wait(1);
    EXPECT_EQ(TakeEvents("analytics", "rv_button_shown").size(), 1U);

    Run("ads fail");
    Click(kSkip);
    Wait(1);
    EXPECT_TRUE(Hud().IsPlaying());
    EXPECT_EQ(TakeEvents("analytics", "rv_button_shown").size(), 1U);

    Run("ads ready");
    Click(kSkip);
    LeaveEndScreen();
    EXPECT_EQ(GameController::instance().gameEndReason, GameController::GameEndReason::SkipRV);
    EXPECT_EQ(std::pair(Progress::Level(), Progress::Gold()), std::pair(2, 30));
    EXPECT_TRUE(TakeEvents("ad", "AdBeforeEndGameUI").empty());
}

TEST_F(SkipVideo, KeepsAskingGivesUpAndRecoversFromBeingHidden) {
    Play();
    Run("ads none");
    GetStuck();
    Click(kSkip);
    // The waits add up: loading at 1.9 seconds, error at 2.3 and idle again at 2.7.
    for (const auto& [seconds, status] :
         {std::pair(1.9, Status::RVLoading), {0.4, Status::RVError}, {0.4, Status::Idle}}) {
        Wait(seconds);
        EXPECT_EQ(ButtonStatus(), status);
    }
    EXPECT_TRUE(Hud().IsPlaying());

    Click(kSkip);
    Click(kReset);
    Wait(0.5);
    Hand().WaitUntilPlayable();
    PackBars(1);
    Click(kSkip);
    Wait(1);
    // The request made without ads is still being repeated, so the video comes without a second
    // tap.
    Run("ads ready");
    WaitForText("Level complete!");
    EXPECT_EQ(TakeEvents("ad", "SkipLevelRV").size(), 1U);
}

TEST_F(SkipVideo, AnInterstitialStandsInWhateverItReports) {
    Configure(R"({"ABTestsConfig": {"ClientFeature": false},
                  "SkipLevelRVConfig": {"alwaysUseFS": true, "delayToDisplaySkipRV": 0}})");
    Launch();
    Hand().WaitUntilPlayable();
    // Unlike a rewarded video, an interstitial that reports failure still ends the level.
    Run("ads fail");
    PackBars(1);
    Click(kSkip);
    WaitForText("Level complete!");
    EXPECT_EQ(TakeEvents("ad", "FS_AlwaysReplaces_SkipLevelRV").size(), 1U);
}

}  // namespace
}  // namespace playtest
