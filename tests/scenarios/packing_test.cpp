/*
 * Plays small made-up levels by pointer and checks how items are turned, dragged, stacked, scored
 * and taken back. A test describes its truck and shelf with ProvideLevel, starts them with Play
 * and acts through Hand or raw Game gestures; a few run on a level they do not describe. Results
 * are read from the level's grid, from the progress events that Reports collects, and from saved
 * values and analytics. ProvideLevel has to come before Play, and Reports is made after Play, so
 * it holds only what the moves under test caused. Whatever a test does, the level in play must
 * still pass its invariants at the end.
 */
#include "engine/core/clock.hpp"
#include "engine/platform/stores.hpp"
#include "engine/ui/image.hpp"
#include "foundation/events/event_center.hpp"
#include "puzzle/game/game_controller.hpp"
#include "puzzle/game/game_data.hpp"
#include "scenarios/puzzle_scenario.hpp"

#include <gmock/gmock.h>

using namespace engine;

namespace playtest {
namespace {

/// What the puzzle last told the HUD.
struct Reports : Tracked {
    // Listens from construction on, so a report sent earlier is missed and the fields keep their
    // defaults until the next one.
    Reports() {
        EventCenter::AddListener(EGameEvent::UpdateUiProgressBar, this, &Reports::OnProgress);
        EventCenter::AddListener(EGameEvent::Scene_RoundEnd, this, &Reports::OnLoss);
    }
    // Each report overwrites the first three fields, so they show the latest state, while rewards
    // adds up the reports that name an item.
    void OnProgress(bool finishes, float filled, bool isOver, Handle<ItemData> item) {
        canFinish = finishes;
        ratio = filled;
        isOverRoof = isOver;
        rewards += item ? 1 : 0;
    }
    void OnLoss() { ++losses; }

    bool canFinish = false;
    // No real share is negative, so a test that reads 0 here knows that a report has come.
    float ratio = -1;
    bool isOverRoof = false;
    int rewards = 0;
    int losses = 0;
};

class Packing : public PuzzleScenario {
protected:
    // Runs after every test, so each must end with a level loaded.
    void TearDown() override { LevelInPlay().CheckInvariants(); }

    // The size reads width, height, depth: 4 across, 2 up, 5 deep. Eight bars make the shelf long
    // enough to scroll.
    void ProvideLongShelf() {
        const std::string bar = Block(2, 1, 1);
        ProvideLevel("4_2_5", {bar, bar, bar, bar, bar, bar, bar, bar});
    }
};

// The parameter is the name of the one flag that is switched on.
class UnderEachControls : public Packing, public testing::WithParamInterface<const char*> {};

TEST_P(UnderEachControls, AnItemIsTurnedStackedMovedAndTakenOutButRewardedOnce) {
    ProvideLevel("3_2_3", {Block(2, 1, 1), Block(1, 1, 1), Block(1, 1, 1)});
    Play(1, fmt::format(R"("{}": true)", GetParam()));
    const Reports reports;
    const Item bar = ItemAt(0);
    const Item box = ItemAt(1);

    Hand().Turn(bar);
    Hand().Place(bar, 2, 1);
    // Turned, the bar runs from front to back, so it fills z 1 and 2 of column x 2, and the box
    // dropped at the same spot lands on it at y 1.
    EXPECT_EQ(LevelInPlay().CellsOf(*bar), (std::vector<Int3>{{2, 0, 1}, {2, 0, 2}}));
    Hand().Place(box, 2, 2);
    EXPECT_EQ(CellOf(*box), Int3(2, 1, 2));
    // The truck has 3 * 2 * 3 = 18 cells; the bar fills two and the box one.
    EXPECT_FLOAT_EQ(reports.ratio, 3.0F / 18);

    Hand().Place(bar, 0, 0);
    EXPECT_EQ(CellOf(*box), Int3(2, 1, 2)) << "it stays where it is when its support goes";
    Hand().TakeOut(bar);
    EXPECT_FLOAT_EQ(reports.ratio, 1.0F / 18);
    Hand().Place(bar, 0, 0);
    // The bar went in three times and the box once, yet there are two rewards: one per item, not
    // one per placement.
    EXPECT_EQ(std::pair(reports.rewards, GameData::instance().nbItemRotations), std::pair(2, 1));
    EXPECT_EQ(TakeEvents("analytics", "game_started").size(), 1);
}

// The flag becomes part of the test's name, where only letters, digits and underscores are
// allowed.
INSTANTIATE_TEST_SUITE_P(Flag, UnderEachControls,
                         testing::Values("CancelButtonAllTime", "BetterControls", "AddRemoveItem"),
                         [](const auto& flag) { return std::string(flag.param); });

TEST_F(Packing, ADragMovesACellForEveryFiftyPixelsAndStopsAtTheWalls) {
    ProvideLevel("4_2_5", {Block(2, 1, 1)});
    Play();
    const Vec2 press = Hand().Reach(ItemAt(0));
    Game().Down(press);
    Game().Move(press + Vec2(0, 39));
    EXPECT_FALSE(ItemAt(0)->isCheLi);
    // Offsets are measured from the press, not from the row before. 49 across and 99 up give cells
    // 0 and 1, while 50 and 100 give 1 and 2. The far row stops at x 2, since a bar two wide must
    // end at the wall of a truck four wide, and at z 4, the last of five.
    const std::pair<Vec2, Int3> moves[] = {{{0, 40}, {0, 0, 0}},
                                           {{49, 99}, {0, 0, 1}},
                                           {{50, 100}, {1, 0, 2}},
                                           {{600, 900}, {2, 0, 4}},
                                           {{-90, -299}, {0, 0, 0}}};
    for (const auto& [moved, cell] : moves) {
        Game().Move(press + moved);
        EXPECT_EQ(CellOf(*ItemAt(0)), cell) << moved.x << ", " << moved.y;
    }
    EXPECT_TRUE(ItemAt(0)->isCheLi);
    // Loading and unloading have separate thresholds: 40 pixels up bring the item in, but it stays
    // in at 299 down and leaves only at 300.
    Game().Move(press + Vec2(0, -300));
    EXPECT_FALSE(ItemAt(0)->isCheLi);
}

TEST_F(Packing, TheMeshTurnsWithTheCubesHoweverFastTheTapsCome) {
    ProvideLevel("4_2_5", {Block(3, 1, 1)});
    Play();
    const Item item = ItemAt(0);
    const Vec2 point = Hand().Reach(item);
    const std::vector<Int3> unturned = item->Offsets();
    // The tolerances let the model differ a little from its cubes but not miss a turn: sizes (3,
    // 1, 1) and (1, 1, 3) are about 2.8 apart, far over 0.5.
    const auto expectMeshAroundCubes = [&] {
        Wait(0.5);
        const Bounds mesh = ModelBounds(item->GetObject());
        EXPECT_LT(glm::distance(mesh.Center(), item->bc->center), 0.25F);
        EXPECT_LT(glm::distance(mesh.Size(), item->bc->size), 0.5F);
    };
    Game().Tap(point);
    expectMeshAroundCubes();
    EXPECT_EQ(item->bc->size, Vec3(1, 1, 3));
    // With the first tap these make four quarter turns, so the cubes must be back where they
    // began. The point is picked anew for each tap because the item is moving under it.
    for (int taps = 0; taps < 3; ++taps) Game().Tap(PickPoint(*item).value());
    expectMeshAroundCubes();
    EXPECT_EQ(item->Offsets(), unturned);
}

TEST_F(Packing, TheOfflineGuardHoldsUpTheFirstMoveAndStopsTimeInPlay) {
    Configure(R"({"ABTestsConfig": {"ClientFeature": false}, "PlaneModeConfig": {"enabled": true}})");
    Launch("mainScene");
    Hand().WaitUntilPlayable();
    Run("online off");
    // The refused move must leave no trace: the level stays in StartView and no start is logged.
    EXPECT_THROW(Hand().Turn(ItemAt(0)), std::runtime_error);
    EXPECT_EQ(Run("level").At("state").AsString(), "StartView");
    EXPECT_TRUE(TakeEvents("analytics", "game_started").empty());

    Run("online on");
    // Time is stopped only once play has begun, so a first move has to succeed before the loop.
    Hand().Turn(ItemAt(0));
    for (const bool online : {false, true}) {
        Run(online ? "online on" : "online off");
        Wait(1);
        EXPECT_EQ(Service<Clock>().TimeScale(), online ? 1 : 0);
    }
}

TEST_F(Packing, ASidewaysMoveInTheTruckDragsOnlyWithBetterControls) {
    ProvideLongShelf();
    for (const bool better : {false, true}) {
        Play(1, fmt::format(R"("BetterControls": {})", better));
        Hand().Place(ItemAt(0), 2, 2);
        const Vec2 point = Hand().Reach(ItemAt(0));
        // At 50 pixels a cell, 110 to the left is two whole cells, from x 2 to 0. Without the flag
        // the same gesture scrolls the shelf and leaves the item in place.
        Game().Drag(point, point - Vec2(110, 0));
        EXPECT_EQ(CellOf(*ItemAt(0)).x, better ? 0 : 2);
        EXPECT_EQ(LevelInPlay().propBarDraw > 0, !better);
    }
}

TEST_F(Packing, TheShelfIsLaidOutCoastsAndTakesAnItemBackInView) {
    ProvideLongShelf();
    Play();
    SceneData& level = LevelInPlay();
    // Each bar takes 2.5, its two cells and a gap of a half, so the third begins at 2 * 2.5 = 5
    // and all eight take 20.
    EXPECT_EQ(std::pair(ItemAt(2)->ShelfSlot(), level.itemOffsetX), std::pair(Vec3(5, 0, -0.5F), 20.0F));
    Hand().Place(ItemAt(0), 0, 0);

    Game().Drag({900, 400}, {700, 400}, 0.1);
    const float released = level.propBarDraw;
    Wait(2);
    EXPECT_GT(released, 0);
    // The shelf must move on after the release, which shows that it coasts.
    EXPECT_GT(level.propBarDraw, released + 0.05F);
    Game().Wheel(-40);
    Wait(0.2);
    EXPECT_EQ(level.ShelfPosition(), 1);
    EXPECT_NEAR(glm::distance(level.itemRoot->Position(), level.itemRootStartPos), 12.5F, 1e-3F);

    Hand().TakeOut(ItemAt(0));
    // The bar was first on the shelf; with the shelf scrolled to its end it returns near the end
    // instead, where the player is looking.
    EXPECT_EQ(ItemAt(0)->GetObject().SiblingIndex(), 6);
}

TEST_F(Packing, OverTheRoofNothingIsRewardedAndAStackNineHighIsLost) {
    const std::string column = Block(1, 2, 1);
    ProvideLevel("2_2_2", {column, column, column, column, Block(1, 1, 1), column});
    Play();
    const Reports reports;
    for (int index = 0; index < 4; ++index) Hand().Place(ItemAt(index), 0, 0);
    EXPECT_TRUE(reports.isOverRoof);
    // Four columns stand eight high under a roof at two. Only the first is within it, hence one
    // reward and 2 of 8 cells; eight high is not yet a loss.
    EXPECT_EQ(std::tuple(reports.rewards, reports.losses, reports.ratio), std::tuple(1, 0, 0.25F));

    Hand().Place(ItemAt(4), 0, 0);
    EXPECT_EQ(reports.losses, 1);
    // One call takes out everything above the roof: of five items, only the bottom column remains.
    LevelInPlay()._WithdrawItem(nullptr);
    EXPECT_FALSE(reports.isOverRoof);
    EXPECT_EQ(LevelInPlay().InTheCarItemRoot->ChildCount(), 1);
}

TEST_F(Packing, FixedItemsCountForNeitherSideOfTheRatioEvenInTheWidestTruck) {
    const std::string box = Block(1, 1, 1);
    ProvideLevel("5_1_2",
                 {box, box, box, box, box, FixedBlock({2, 1, 1}, {0, 0, 0}, 1), FixedBlock({3, 1, 1}, {2, 0, 1})});
    Play();
    const Reports reports;
    // The last argument of FixedBlock turns the block, so a bar two wide lies along z here.
    EXPECT_EQ(LevelInPlay().CellsOf(*ItemAt(5)), (std::vector<Int3>{{0, 0, 0}, {0, 0, 1}}));
    EXPECT_FALSE(PickPoint(*ItemAt(5)));
    EXPECT_FALSE(Service<SaveFile>().HasKey("tutorial_ItemDrag"));

    for (int index = 0; index < 4; ++index) {
        // Checked before each drop, so the last look is at three boxes in, 3 / 5, still too few to
        // finish.
        EXPECT_FALSE(reports.canFinish);
        Hand().Place(ItemAt(index), index + 1, 0);
    }
    // The fixed blocks fill 5 of the 10 cells, leaving 5 to count: 4 / 5 = 0.8. Counting them in
    // would give 9 / 10.
    EXPECT_EQ(std::pair(reports.ratio, reports.canFinish), std::pair(0.8F, true));
    EXPECT_TRUE(Service<SaveFile>().Load<bool>("tutorial_ItemDrag"));
}

TEST_F(Packing, AnItemTooDeepIsTurnedAndOneTooWideGoesBackToTheShelf) {
    ProvideLevel("3_1_2", {Block(3, 1, 1), Block(1, 1, 1)});
    Play();
    Hand().Turn(ItemAt(0));
    Hand().Place(ItemAt(0), 0, 1);
    // Both fields hold the cube count less one: three across is 2, one deep is 0. The bar was
    // turned back because three do not fit a depth of two.
    EXPECT_EQ(std::pair(ItemAt(0)->width, ItemAt(0)->length), std::pair(2, 0));

    ProvideLevel("2_1_2", {Block(3, 1, 1), Block(1, 1, 1)});
    Play();
    const Reports reports;
    Hand().Place(ItemAt(0), -1, 0);
    EXPECT_FALSE(ItemAt(0)->isCheLi);
    EXPECT_EQ(std::pair(reports.rewards, reports.ratio), std::pair(0, 0.0F));
}

TEST_F(Packing, AnItemDraggedWhileItGrowsInHasItsFullSize) {
    ProvideLevel("3_2_3", {Block(1, 1, 1)});
    Play();
    // The case needs an item that is still growing; at full size the test would prove nothing.
    ASSERT_NE(ItemAt(0)->GetObject().LocalScale(), Vec3(1));
    const Vec2 point = PickPoint(*ItemAt(0)).value();
    Game().Drag(point, point + Vec2(0, 60), Game().StepSeconds());
    Wait(1);
    EXPECT_TRUE(ItemAt(0)->isCheLi);
    EXPECT_EQ(ItemAt(0)->GetObject().LocalScale(), Vec3(1));
}

TEST_F(Packing, APressOnTheInterfaceOrBesideTheItemsTurnsNothing) {
    ProvideLevel("3_2_3", {Block(2, 1, 1)});
    // The scroll-first controls hold on to the item while one touch scrolls past the gaps, and no longer.
    for (const char* flags : {"", R"("AddRemoveItem": true)"}) {
        SCOPED_TRACE(flags);
        Play(1, flags);
        Hand().Turn(ItemAt(0));
        const Vec2 point = Hand().Reach(ItemAt(0));
        const Handle<Object> cover = Object::Create("Cover", Service<World>().Find("TopCanvas"));
        cover->StretchOverParent();
        cover->Add<Image>()->raycastTarget = true;
        Game().Tap(point);
        // The cover has to be gone before the next presses, or it would take them and the empty
        // places would go untested.
        cover->Destroy();
        Game().Step();
        Game().Tap({1000, 1000});
        Game().Tap({540, 1400});
        Game().Drag({540, 1400}, {540, 1700});
        // The one turn is the deliberate one above, and the count starts afresh with each Play.
        EXPECT_EQ(GameData::instance().nbItemRotations, 1);
        EXPECT_FALSE(ItemAt(0)->isCheLi);
    }
}

TEST_F(Packing, TheEraserTakesBackTheItemLastHandledAndThenTheLastLoadedButNoFixedOne) {
    const std::string box = Block(1, 1, 1);
    ProvideLevel("3_2_3", {box, box, FixedBlock({1, 1, 1}, {2, 0, 2})});
    Play(1, R"("CancelButtonAllTime": true)");
    Hand().Place(ItemAt(0), 0, 0);
    Hand().Place(ItemAt(1), 1, 0);
    // Moving the first item again makes it the last handled, so it leaves before the second, which
    // was loaded later.
    Hand().Place(ItemAt(0), 0, 1);
    for (const auto& expected : {std::array{false, true, true}, {false, false, true}, {false, false, true}}) {
        LevelInPlay()._WithdrawItem(nullptr);
        EXPECT_EQ((std::array{ItemAt(0)->isCheLi, ItemAt(1)->isCheLi, ItemAt(2)->isCheLi}), expected);
    }
}

TEST_F(Packing, OnlyADropInterstitialThatIsShownCountsInTheLevel) {
    ProvideLongShelf();
    Play(1, R"("AdWhenDroppingObjectEnabled": true, "AdWhenDroppingObject_MinLevelCompletion": 0)");
    Run("ads ready");
    // The second comes too soon after the first for the publisher.
    for (int index = 0; index < 2; ++index) {
        Hand().Place(ItemAt(index), 0, index);
        Wait(1);
    }
    EXPECT_EQ(GameData::instance().nbAdsInLevel, 1);

    GameController::instance().SetState(GameController::GameState::GameplayEnd);
    const Json::Array finished = TakeEvents("analytics", "game_finished");
    ASSERT_EQ(finished.size(), 1);
    EXPECT_THAT(finished[0].Dump(), testing::HasSubstr(R"("NbAds":"1")"));
    EXPECT_FALSE(IsLevelPlayable());
}

TEST_F(Packing, TheDropRaterWaitsForTheRunThatStartsAfterTheSecondGame) {
    Play(1, R"("NewAppRaterPlacement": true, "NewAppRaterPercent": 0)");
    // One game is already on record, so the win below makes two.
    Run("pref Brelkit_GameCount 1");
    // The last drop finishes the second game, but the count stays for the rest of the run as it was first read.
    WinLevel();
    Wait(1);
    ASSERT_FALSE(Shows("Having fun?")) << "the count of games is read once a run";
    LeaveEndScreen();
    Hand().WaitUntilPlayable();
    Hand().Place(ItemAt(0), 0, 0);
    Wait(1);
    EXPECT_FALSE(Shows("Having fun?"));

    // A new run reads the stored count again and finds two, so its first drop may bring up the
    // rater.
    Restart();
    Hand().WaitUntilPlayable();
    Hand().Place(ItemAt(0), 0, 0);
    WaitForText("Having fun?");
    EXPECT_EQ(Service<Preferences>().GetInt("AppRaterShownInAb"), 1);
}

}  // namespace
}  // namespace playtest
