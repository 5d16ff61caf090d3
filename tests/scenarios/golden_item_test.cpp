/*
 * Plays levels that hold a golden item and checks what packing or missing it brings: packages of
 * furniture, the video offer, the way home and the hint on the shelf. Most tests put a level and a
 * home record in place, take the customer's job, pack the truck and then read the stored record or
 * the controls on offer. The shelf tests supply a level of their own, so that the number and size
 * of the items are known. The golden item itself is read from GoldenItemManager.
 */
#include "engine/render/camera.hpp"
#include "foundation/save/progress.hpp"
#include "scenarios/home_scenario.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/home/golden_item_manager.hpp"

#include <set>

using namespace engine;

namespace playtest {
namespace {

/// Home decoration without the meta flow.
class GoldenItems : public HomeScenario {
protected:
    static constexpr const char* kHomeButton = "GoldenItemManager.OnClickLoadHomeDecorationScene";
    static constexpr const char* kFlag = R"("HouseBuildMeta": true)";
    static constexpr const char* kWatch = "GetGoldenItemScreen.watchRVButton";

    void MeetCustomer(int level, std::string_view record = {}) {
        LaunchPuzzle(kFlag);
        Run(fmt::format("save Level {}", level));
        // Written after the launch and before the job is taken. Without an argument the record
        // becomes an empty object.
        PrepareRecord(record);
    }

    void WinWithoutTheGoldenItem() {
        PackAllButTheGoldenItem();
        Click(kNext);
        LeaveEndScreen();
    }

    static GoldenItemManager& Golden() { return *GoldenItemManager::sharedInstance(); }
    static int GildedItems() {
        int count = 0;
        // Counts by the look of the material, so the check covers what the player sees and not
        // just which item the manager names.
        for (const Item& item : LevelInPlay().itemDataList) count += item->mr->material.look == Look::Gold ? 1 : 0;
        return count;
    }
};

TEST_F(GoldenItems, AMissedOneIsMadeUpForByAVideoAndLeadsHome) {
    MeetCustomer(3);
    TakeJob();
    EXPECT_EQ(Golden().goldenItem, ItemAt(4));
    EXPECT_EQ(GildedItems(), 1);
    EXPECT_TRUE(Find<GoldenItemHint>());
    WinWithoutTheGoldenItem();

    // A failed video must leave the offer open and give nothing, so the next button stays away
    // until a video has played.
    Run("ads fail");
    Click(kWatch);
    Wait(1);
    ExpectAllLabelsFit();
    EXPECT_FALSE(Offers("GetGoldenItemScreen.nextButton"));
    Run("ads ready");
    Click(kWatch);
    WaitUntil([] { return Offers("GetGoldenItemScreen.nextButton"); });
    Wait(2);
    EXPECT_FALSE(Offers(kWatch) || Offers("GetGoldenItemScreen.skipRVButton"));
    Click("GetGoldenItemScreen.nextButton");

    WaitForText("x3 Items");
    // One round for each of the three pieces that the video gave.
    for (int piece = 0; piece < 3; ++piece) Furnish();
    Click("GetAnotherFurniturePopup.OnClickClosePopup");
    Click(kExit);
    WaitForOffer();
    EXPECT_TRUE(Offers(kHomeButton));
    TakeJob();
    // The customer after the visit home has an ordinary level, and the home button is gone once
    // the job is taken.
    EXPECT_EQ(GildedItems(), 0);
    EXPECT_FALSE(Offers(kHomeButton));
}

TEST_F(GoldenItems, TheHintStaysWhollyOnScreenAtEitherEndOfTheShelf) {
    // Small items, so that the golden one can be scrolled to either edge of the screen.
    const std::string cube = Block(1, 1, 1);
    // Twelve cubes in three copies make a shelf long enough to scroll both ways.
    ProvideLevel("2_2_3", {cube, cube, cube, cube, cube, cube, cube, cube, cube, cube, cube, cube}, /*copies=*/3);
    Play(3, kFlag);
    const auto& hint = *Find<GoldenItemHint>();
    for (const char* drag : {"drag 800 420 100 420 1", "drag 100 420 1000 420 0.3"}) {
        Run(drag);
        Wait(1);
        const Rect rect = hint.panel->LocalRect();
        const Camera& camera = *Camera::Main();
        // The panel's own edges are carried through the world to the screen, so its scale and
        // place are counted in. The screen is 1080 wide.
        const float left = camera.WorldToScreenPoint(hint.panel->ToWorld({rect.min.x, 0, 0})).x;
        const float right = camera.WorldToScreenPoint(hint.panel->ToWorld({rect.max.x, 0, 0})).x;
        EXPECT_GE(left, 0) << drag;
        EXPECT_LE(right, 1080) << drag;
    }
}

TEST_F(GoldenItems, TheHintGoesWithItsItemWhenTheShelfScrollsItOffTheScreen) {
    MeetCustomer(3);
    TakeJob();
    const auto& hint = *Find<GoldenItemHint>();
    const Camera& camera = *Camera::Main();
    const auto onScreen = [&] {
        // The middle of the item decides: at 1080 it still counts as on the screen, just beyond
        // that it does not, even if part of it shows.
        const float middle = camera.WorldToScreenPoint(Golden().goldenItem->mr->WorldBounds().Center()).x;
        return middle >= 0 && middle <= 1080;
    };
    // Off at the shelf's start, on as it scrolls by, off again at the far end, and back.
    std::set<bool> seen;
    for (const char* drag : {"wait 0", "drag 700 420 300 420 0.5", "drag 1000 420 40 420 0.3",
                             "drag 1000 420 40 420 0.3", "drag 40 420 1000 420 0.3", "drag 40 420 1000 420 0.3"}) {
        Run(drag);
        Wait(1.5);
        EXPECT_EQ(hint.bubble->IsActiveInHierarchy(), onScreen()) << drag;
        // The set reaches size 2 only if the item was seen both on and off the screen. Without
        // this, a shelf that never moved would pass the comparison above.
        seen.insert(onScreen());
    }
    EXPECT_EQ(seen.size(), 2U) << "the item went off the screen and came back";
}

TEST_F(GoldenItems, TheOfferCanBeDeclinedAndAVisitHomeKeepsTheCustomer) {
    MeetCustomer(6);
    TakeJob();
    // Level 6 has a golden item but no hint, unlike level 3.
    EXPECT_FALSE(Find<GoldenItemHint>());
    WinWithoutTheGoldenItem();
    Click("GetGoldenItemScreen.skipRVButton");

    // Held by value, so the cash from before the visit can be compared after the scenes have
    // changed.
    const Client waiting = (*ClientManager::instance)->CurrentClient();
    Click(kHomeButton);
    Click(kExit);
    WaitForOffer();
    EXPECT_TRUE(Offers(kHomeButton));
    EXPECT_EQ((*ClientManager::instance)->CurrentClient().Cash, waiting.Cash);
    EXPECT_FALSE(Offers(kWatch));
}

TEST_F(GoldenItems, APackedOneEarnsThreePackagesWhichLeadHomeOnlyAtTheStartOfAnEvenHome) {
    for (const int home : {1, 2}) {
        MeetCustomer(6, fmt::format(R"("homeCurrentIndex": {})", home));
        TakeJob();
        PackBars(6);
        LeaveEndScreen();
        Wait(4);
        EXPECT_EQ(Stored("availableFurniture"), Json(3));
        // The three packages are stored in both homes, but only index 2 goes on to offer one.
        EXPECT_EQ(Offers(kOpenPackage), home == 2);
        // Ends this run, so that the next home index starts from a launch of its own.
        Quit();
    }
}

TEST_F(GoldenItems, AQuitAfterThePackagesAreWonButBeforeTheTruckLeavesKeepsNoneAndTheReplayPaysOnce) {
    MeetCustomer(6, R"("availableFurniture": 0)");
    TakeJob();
    PackBars(6);
    // The truck has closed on the golden item, and has not yet driven off.
    Wait(1.5);
    // Makes sure the quit falls in the gap where the item counts as packed but the packages are
    // not yet stored.
    ASSERT_TRUE(Golden().goldenItemWasInCar);
    Restart();
    TakeJob();
    EXPECT_EQ(Progress::Level(), 6);
    EXPECT_EQ(Stored("availableFurniture"), Json(0));

    PackBars(6);
    LeaveEndScreen();
    Wait(4);
    EXPECT_EQ(Progress::Level(), 7);
    // Three and not six: the abandoned attempt added nothing to the replay.
    EXPECT_EQ(Stored("availableFurniture"), Json(3));
}

TEST_F(GoldenItems, AShortShelfGildsItsLastItemAndTheMarkerGoesWithIt) {
    const std::string bar = Block(2, 1, 1);
    ProvideLevel("2_2_3", {bar, bar}, /*copies=*/3);
    Play(3, kFlag);
    // With only two items on the shelf, the last one, at index 1, is gilded.
    EXPECT_EQ(Golden().goldenItem, ItemAt(1));
    Hand().Place(ItemAt(0), 0, 0);
    Click(kReset);
    Wait(3);
    // The reset must neither lose the marker nor add a second one.
    EXPECT_EQ(Service<World>().FindAll<GoldenItemHint>().size(), 1U);
    Hand().Place(ItemAt(1), 0, 0);
    EXPECT_FALSE(Find<GoldenItemHint>());
}

TEST_F(GoldenItems, AnEmptyShelfMakesNoGoldenLevel) {
    // The only item is fixed in the truck, which leaves nothing on the shelf to gild.
    ProvideLevel("2_2_3", {FixedBlock({2, 1, 1}, {0, 0, 0})}, /*copies=*/3);
    Play(3, kFlag);
    EXPECT_FALSE(Golden().goldenItemLevel);
}

}  // namespace
}  // namespace playtest
