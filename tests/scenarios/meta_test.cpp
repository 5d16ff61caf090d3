/*
 * Plays the flow around a level: menu, customer, win, level-complete screen and back, with the
 * race and the stage gift beside it. The fixture sets the flags, writes level and gold into the
 * save and enters a level by taking the first job. Many scenarios then quit at an awkward moment
 * by restarting the game, or tap too often or too early. What counts afterwards is the save: every
 * reward must be there exactly once, whether or not its animation was seen to the end.
 */
#include "engine/platform/stores.hpp"
#include "engine/ui/label.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/save/progress.hpp"
#include "scenarios/puzzle_scenario.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/gifts/gift_panal.hpp"
#include "screens/meta/level_pass.hpp"
#include "screens/meta/ui_game_manager.hpp"
#include "screens/race/lb_main.hpp"
#include "screens/race/lb_slote.hpp"
#include "screens/race/player_info.hpp"

using namespace engine;

namespace playtest {
namespace {

constexpr const char* kPlay = "HomeNavBarScreen.OnClickLoadGameScene";

/// The meta flow from the menu, with customers and without the home. The boosters have been introduced.
class MetaFlow : public PuzzleScenario {
protected:
    // The flags come before the launch, and the save is written after it but before the menu is
    // awaited, so the menu opens with these values.
    void Open(int level, int gold = 0) {
        Configure(R"({"ABTestsConfig": {"GameMeta": true, "ClientFeature": true}})");
        Launch();
        Run(fmt::format("save Level {}", level));
        Run(fmt::format("save Gold {}", gold));
        for (int booster = 1; booster <= 3; ++booster) Run(fmt::format("pref Booster{}Tutorial 1", booster));
        WaitForScene("MainMenu");
    }

    // Refers to the live record of the running game, so it has to be fetched again after a
    // restart. It throws if there is no record.
    static GameDataMeta& Record() { return dynamic_cast<GameDataMeta&>(*LiveInstances(GameDataMeta::Type()).at(0)); }

    static int Boosters() {
        const GameDataMeta& record = Record();
        // Only the sum is compared, so a scenario need not know which kinds a gift contains.
        return record.booster1Count + record.booster2Count + record.booster3Count;
    }

    void EnterLevel() {
        Click(kPlay);
        WaitForScene("mainScene");
        // With customers switched on, a level can only be played after an offer has come and been
        // accepted.
        WaitForOffer();
        TakeJob();
    }

    /// Taps the control if it is on the screen.
    void TapIfShown(std::string_view name) {
        if (const auto control = FindControl(name)) Game().Tap(control->point);
    }
};

TEST_F(MetaFlow, AWonLevelEndsOnceAndItsNextPaysOnce) {
    Open(3, 50);
    Run("pref WeeklyLBTime \"next Tuesday\"");
    EnterLevel();
    // Read before the win, while the customer is still the current one.
    const int cash = (*ClientManager::instance)->CurrentClient().Cash;
    WinLevel();
    // The celebration before the level-complete screen: nothing pressed now ends it again or loses it.
    for (const char* control : {"UIGameManager.OnClickNextButton", "UIGameManager.OnClickRestart",
                                "UIGameManager.OnClickExit", "UIGameManager.OnClickEraseButton"}) {
        TapIfShown(control);
        Wait(0.2);
    }
    WaitUntil([] { return static_cast<bool>(Find<LevelPass>()); }, "the level-complete screen");
    // The tap on the exit during the celebration must not have left the scene.
    EXPECT_EQ(Service<World>().ActiveScene().Name(), "mainScene");
    EXPECT_EQ(Service<Preferences>().GetInt("LevelNumber"), 2);
    // A week's end that cannot be read is no week: the race begins one.
    Wait(1);
    EXPECT_TRUE(Service<Preferences>().GetString("WeeklyLBTime").starts_with("-"));

    Wait(3);
    ExpectAllLabelsFit();
    const auto next = FindControl("LevelPass.OnClickNextLevel");
    ASSERT_TRUE(next);
    // The point is kept from a single lookup, so the later taps land on the same spot even if the
    // button has gone. The customer's cash must still be added once and the level go up by one.
    for (int tap = 0; tap < 3; ++tap) Game().Tap(next->point);
    WaitForScene("MainMenu");
    EXPECT_EQ(Progress::Gold(), 50 + cash);
    EXPECT_EQ(Progress::Level(), 4);
}

TEST_F(MetaFlow, AQuitOnTheLevelCompleteScreenKeepsTheCoinsThatItShowedFlying) {
    Open(3, 50);
    EnterLevel();
    const int cash = (*ClientManager::instance)->CurrentClient().Cash;
    WinLevel();
    WaitUntil([] { return static_cast<bool>(Find<LevelPass>()); }, "the level-complete screen");
    // The coins are shown flying, but the button for the next level is not pressed. The pay
    // therefore has to be in the save before that.
    Wait(3);
    Restart();
    WaitForScene("MainMenu");
    EXPECT_EQ(std::pair(Progress::Level(), Progress::Gold()), std::pair(4, 50 + cash));
}

TEST_F(MetaFlow, AWinsStarsJoinTheRaceWithTheLevelSoThatAQuitDuringTheCelebrationKeepsThemAndTheRaceAddsNoMore) {
    Open(3);
    EnterLevel();
    WinLevel();
    const int stars = UIGameManager::sharedInstance()->levelStars;
    ASSERT_GT(stars, 0);
    WaitUntil([] { return Progress::Level() == 4; }, "the truck to leave");
    // The scenario needs the moment between the saved level and the level-complete screen. If that
    // screen were already up, the restart below would prove nothing.
    ASSERT_FALSE(Find<LevelPass>());
    Restart();
    WaitForScene("MainMenu");
    EXPECT_EQ(Record().leaderboardScore, stars);
    // Kept under the number of levels won before it.
    EXPECT_EQ(Service<Preferences>().GetInt("StarsForLevel2"), stars);

    EnterLevel();
    WinLevel();
    const int more = UIGameManager::sharedInstance()->levelStars;
    WaitUntil([] { return static_cast<bool>(Find<LevelPass>()); }, "the level-complete screen");
    // Leaves time for the race to show the win. Its animation must not add the stars a second time
    // to a score that already has them.
    Wait(8);
    EXPECT_EQ(Record().leaderboardScore, stars + more);
    EXPECT_EQ(Find<LB_Main>()->m_PlayerSlot->m_TextScore->text, std::to_string(stars + more));
}

TEST_F(MetaFlow, AStageGiftLeftUnopenedIsOfferedAgainAtTheNextStart) {
    Open(10);
    const int boosters = Boosters();
    WaitUntil([] { return FindControl("GiftPanal.OnClickOpenGift").has_value(); }, "the gift");
    // The gift is on the screen but unopened, so nothing may be marked as received yet.
    Restart();
    WaitForScene("MainMenu");
    Click("GiftPanal.OnClickOpenGift");
    Click("GiftPanal.exitButton");
    EXPECT_EQ(Progress::Gold(), 100);
    // One gift holds 100 gold and two boosters.
    EXPECT_EQ(Boosters(), boosters + 2);
    EXPECT_EQ(Service<Preferences>().GetInt("GotGift"), 1);
}

TEST_F(MetaFlow, TheStageGiftIsNotLostToAQuickPlayAndIsOpenedOnce) {
    Open(10);
    const int boosters = Boosters();
    Wait(0.5);
    // Half a second in, the gift may not have appeared yet. The tap must not start the level and
    // skip it.
    TapIfShown(kPlay);
    Wait(1);
    EXPECT_EQ(Service<World>().ActiveScene().Name(), "MainMenu");
    Click("GiftPanal.OnClickOpenGift");
    Click("GiftPanal.exitButton");
    Wait(4.5);
    EXPECT_EQ(Progress::Gold(), 100);
    EXPECT_EQ(Boosters(), boosters + 2);

    Click(kPlay);
    WaitForScene("mainScene");
    Click("UIGameManager.OnClickExit");
    WaitForScene("MainMenu");
    Wait(3);
    // An opened gift is not offered again on the way back from a level.
    EXPECT_FALSE(Find<GiftPanal>());
}

TEST_F(MetaFlow, AGiftOpenedAgainAtOnceWaitsForItsParcelAndPaysTwice) {
    Open(10);
    const int boosters = Boosters();
    Click("GiftPanal.OnClickOpenGift");
    Run("ads ready 0.1");
    Click("GiftPanal.OnClickOpenAgain");
    Wait(2);
    // The new parcel, unopened, and no way out over it.
    EXPECT_FALSE(FindControl("GiftPanal.exitButton"));
    EXPECT_FALSE(FindControl("GiftPanal.OnClickOpenAgain"));
    Click("GiftPanal.OnClickOpenGift");
    WaitUntil([] { return FindControl("GiftPanal.exitButton2").has_value(); }, "the second exit");
    ExpectAllLabelsFit();
    Click("GiftPanal.exitButton2");
    Wait(5);
    EXPECT_EQ(Progress::Gold(), 200);
    // Two gifts of two boosters each, just as the gold is twice 100.
    EXPECT_EQ(Boosters(), boosters + 4);
    EXPECT_FALSE(Find<GiftPanal>());
}

TEST_F(MetaFlow, AGiftBoughtAgainWithAVideoIsKeptByAQuitBeforeItsParcelIsOpened) {
    Open(10);
    const int boosters = Boosters();
    Click("GiftPanal.OnClickOpenGift");
    Run("ads ready 0.1");
    Click("GiftPanal.OnClickOpenAgain");
    WaitUntil([] { return FindControl("GiftPanal.OnClickOpenGift").has_value(); }, "the second parcel");
    Restart();
    WaitForScene("MainMenu");
    Wait(5);
    // The second gift was credited when the video ended and not when its parcel was opened, so
    // there is nothing left to offer.
    EXPECT_FALSE(Find<GiftPanal>());
    EXPECT_EQ(Progress::Gold(), 200);
    EXPECT_EQ(Boosters(), boosters + 4);
}

TEST_F(MetaFlow, VibrationSwitchedOffInTheMenuStaysOffInTheLevel) {
    Open(3);
    Click("InventoryPanel.OnClickOpenSettings");
    Click("Vibration");
    Click("SettingsNavBarScreen.OnClickClose");
    EnterLevel();
    // Discards what the menu and the entry caused, so only the packing of the two items is looked
    // at.
    Game().TakeEvents();
    Hand().Solve(2);
    for (const Json& event : Game().TakeEvents()) EXPECT_NE(event.At("kind").AsString(), "haptic");
}

TEST_F(MetaFlow, TheCountryLookupAsksOnlyAnAddressItWasGivenAndUntilItIsAnswered) {
    Open(3);
    Run("online off");
    const Handle<PlayerInfo> info = Find<PlayerInfo>();
    ASSERT_TRUE(info);
    // No address is built in, so the game asks nobody about where its player is.
    EXPECT_TRUE(info->countryLookupUrl.empty());
    info->StartDetectCountry();
    // Longer than the first try and the retry further down take together, so an attempt without an
    // address would have shown itself by now.
    Wait(6);
    EXPECT_FALSE(info->noConnection);

    info->countryLookupUrl = "http://127.0.0.1:9/country";
    info->StartDetectCountry();
    Wait(1);
    EXPECT_TRUE(info->noConnection);
    // The flag is cleared by hand. Seeing it raised again without another call proves that the
    // lookup repeats by itself.
    info->noConnection = false;
    Wait(4);
    EXPECT_TRUE(info->noConnection);
}

}  // namespace
}  // namespace playtest
