/*
 * Checks the rent that homes bring in: its countdown, its payment and the screens behind its
 * button. `OpenMenu` writes a record with a number of homes and a last use some minutes back, so
 * that a test starts at a chosen point of the 12-hour period instead of waiting for it.
 */
#include "foundation/save/progress.hpp"
#include "scenarios/home_scenario.hpp"
#include "screens/home/passive_income_manager.hpp"

using namespace engine;

namespace playtest {
namespace {

class Rent : public HomeScenario {
protected:
    static constexpr const char* kButton = "PassiveIncomeManager.OnClickIncomeButton";

    void OpenMenu(int homes, double minutesAgo, int packages = 0) {
        UsePreset("full");
        Launch();
        PrepareRecord(fmt::format(R"("homeCurrentIndex": {}, "lastusageTime": "{}", "availableFurniture": {})", homes,
                                  DateTime::Now().AddSeconds(-60 * minutesAgo).ToString(), packages));
        WaitUntil([] { return Offers(kButton); }, "the menu");
        Wait(1);
    }
    static std::string Countdown() { return TextOf("PassiveIncomeManager.timerText"); }
};

TEST_F(Rent, TheCountdownReadsInHoursAndMinutes) {
    OpenMenu(1, 0);
    // 60 still reads in hours, and 800 is not held to the 12-hour period: 13 * 60 + 20.
    const std::pair<int, const char*> cases[] = {{719, "11h:59m"}, {70, "01h:10m"}, {60, "01h:00m"}, {800, "13h:20m"}};
    for (const auto& [minutes, text] : cases) {
        PassiveIncomeManager::sharedInstance()->ConvertToHours(minutes);
        EXPECT_EQ(Countdown(), text);
    }
}

TEST_F(Rent, TheLastMinuteRunsOutAndACollectionStartsANewPeriod) {
    options.step = 0.1;
    OpenMenu(3, 719);
    // 719 of the 720 minutes are gone. Of the seconds only the tens are compared, since opening
    // the menu uses up a little of the last minute.
    EXPECT_TRUE(Countdown().starts_with("01m:5")) << Countdown();
    Click(kButton);
    Wait(1);
    EXPECT_FALSE(Offers("IncomeEnabledScreen.claimButton"));
    Click("IncomeEnabledScreen.exitButton");
    Wait(62);
    EXPECT_EQ(Countdown(), "Ready");

    Run("ads fail");
    // The second claim button depends on an ad. A failed one pays nothing and leaves the plain
    // claim open, which gives 100 for each of the 3 homes.
    Click(kButton);
    Click("IncomeEnabledScreen.claimButton2");
    Wait(1);
    ExpectAllLabelsFit();
    EXPECT_EQ(Progress::Gold(), 0);
    Click("IncomeEnabledScreen.claimButton");
    Wait(5);
    EXPECT_EQ(Progress::Gold(), 300);
    EXPECT_EQ(TextOf("InventoryPanel.coinsCountText"), "300");
    EXPECT_EQ(Countdown(), "12h:00m");
}

TEST_F(Rent, ItDoesNotPileUp) {
    // Ten periods have passed, but the one home pays 100 and not 1000.
    OpenMenu(1, 10 * 720);
    Click(kButton);
    Click("IncomeEnabledScreen.claimButton");
    EXPECT_EQ(Progress::Gold(), 100);
    EXPECT_EQ(Countdown(), "12h:00m");
}

TEST_F(Rent, WaitingPackagesAreMarkedOnTheWayHomeAndNotOnTheRent) {
    for (const int packages : {0, 2}) {
        OpenMenu(1, 0, packages);
        std::vector<Seen> marks;
        // Marks are gathered from the whole screen, so one on the rent would raise the count.
        for (const Seen& label : ReadScreen().labels) {
            if (label.text == "!") marks.push_back(label);
        }
        ASSERT_EQ(marks.size(), packages > 0 ? 1U : 0U);
        if (packages > 0) EXPECT_TRUE(marks[0].HasPathEnding("Decorate/Badge/Label")) << marks[0].path;
    }
}

TEST_F(Rent, ItIsTeasedBeforeTheFirstHomeAndAbsentWithoutHomeDecoration) {
    OpenMenu(0, 0);
    Click(kButton);
    ExpectAllLabelsFit();
    Click("IncomeDisabledScreen.OnClickClosePopUp");

    Configure(R"({"ABTestsConfig": {"GameMeta": true}})");
    Restart();
    WaitForText("Play");
    Wait(1);
    EXPECT_FALSE(Offers(kButton));
}

}  // namespace
}  // namespace playtest
