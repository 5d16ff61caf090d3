/*
 * Plays the puzzle through its level changes and checks where the level, the street, the camera,
 * the saved progress and the items end up. A fixture wins levels by event and loads them by
 * number. The scenarios then let game time run and read the result from the game's singletons and
 * from the level in play. The first ones are about timing: a load, a win or a change of scene
 * comes while another is still under way. The later ones feed in level data, flags or cached
 * levels and look at which level comes of them.
 */
#include "engine/platform/stores.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/save/progress.hpp"
#include "puzzle/game/game_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/street.hpp"
#include "scenarios/puzzle_scenario.hpp"

#include <gmock/gmock.h>

using namespace engine;
using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace playtest {
namespace {

// All the helpers but the log one are static, since they reach the game through its singletons and
// services and keep nothing between calls. The level in play is looked up on each call, so a
// helper goes on working after the level has been replaced.
class LevelLoading : public PuzzleScenario {
protected:
    // Sends the event of a won level without packing anything, so a scenario can win at a moment
    // of its choosing.
    static void Win() { EventCenter::Broadcast(EGameEvent::Scene_Clearance); }
    static void Load(int level, bool replace) { GameplayController::instance().LoadScene(level, replace); }
    static float LevelZ() { return LevelInPlay().GetObject().Position().z; }
    // Measured from the level and not from the world's origin, so the figure is the same in every
    // level as long as the camera keeps up.
    static float CameraZFromLevel() { return CameraManager::instance().MainCameraPos().z - LevelZ(); }
    // Counts level objects in the world, so one that has driven off but was not yet destroyed
    // still counts.
    static std::size_t LevelsOnTheStreet() { return Service<World>().FindAll<SceneData>().size(); }

    /// The generator writes all its steps to the log as errors.
    void AcceptGeneratorLog() {
        // The counts that come back are dropped: how many steps the generator logs does not matter
        // here.
        for (const char* text : {"Random level xyz=", " ok", "Scenes full end"}) Log().TakeErrors(text);
    }
};

TEST_F(LevelLoading, WonLevelsDriveOffAndTheStreetAndCameraKeepUp) {
    Play();
    const float cameraZ = CameraZFromLevel();
    for (int wins = 1; wins <= 4; ++wins) {
        Win();
        // The second win comes before the level has changed and must not count: after the first
        // round the progress is expected at 2, not at 3.
        Win();
        Wait(2);
        EXPECT_FALSE(IsLevelPlayable()) << "while the next one slides in";
        Hand().WaitUntilPlayable();
        EXPECT_EQ((std::array{Progress::Level(), Progress::CompleteLevel(), GameData::instance().levelId}),
                  (std::array{wins + 1, wins + 1, wins + 1}));
        // Each won level moves play 30 further along the street, so the fourth win leaves the
        // level at 120.
        EXPECT_EQ(LevelZ(), 30.0F * static_cast<float>(wins));
    }
    EXPECT_NEAR(CameraZFromLevel(), cameraZ, 1e-3F);
    std::vector<std::string> segments;
    for (const auto& segment : GameplayController::instance().sceneBgList)
        segments.push_back(segment->GetObject().name);
    // The order in the list is compared too, not only which segments there are.
    EXPECT_EQ(segments, (std::vector<std::string>{"250", "300", "100", "150", "200"}));

    EXPECT_EQ(Hand().Solve(2), 2);
    Wait(8);
    // Four levels have driven off by now. Eight seconds later none of them may be left beside the
    // one in play.
    EXPECT_EQ(LevelsOnTheStreet(), 1);
}

TEST_F(LevelLoading, ALoadCutsShortWhatTheLevelBeforeWasDoing) {
    Play();
    const float cameraZ = CameraZFromLevel();
    Win();
    Wait(0.3);
    // The win 0.3 seconds earlier has not moved the progress yet. The load has to finish that step
    // first, or the win would be lost.
    Load(7, false);
    Wait(0.3);
    EXPECT_EQ(Progress::Level(), 2) << "the pending drive-off ran at once";
    Load(8, false);
    Hand().WaitUntilPlayable();
    // Level 8 replaces a level 7 that was itself still loading. One win gives one step of 30 and
    // progress 2; the two loads add nothing to either.
    EXPECT_EQ(std::tuple(LevelInPlay().sceneId, LevelZ(), Progress::Level()), std::tuple(8, 30.0F, 2));

    Win();
    Wait(1.5);
    // With replace set, the new level starts the street afresh: it stands at 0 instead of a
    // further 30 on, and it is the only one left.
    Load(9, true);
    Wait(9);
    EXPECT_EQ(std::tuple(LevelInPlay().sceneId, LevelZ(), LevelsOnTheStreet()), std::tuple(9, 0.0F, 1));
    // Items of the load that was cut short, added to this level or missing from it, would make the
    // two counts differ.
    EXPECT_EQ(std::ssize(LevelInPlay().itemDataList), LevelInPlay().levelInfoJsonData.itemCount);
    EXPECT_NEAR(CameraZFromLevel(), cameraZ, 1e-3F);

    LevelInPlay().GetObject().Destroy();
    Game().Step();
    // A destroyed level has to give up its listener, or a later broadcast would reach an object
    // that is gone.
    EXPECT_FALSE(EventCenter::HasListeners(EGameEvent::GameInfoSlider));
}

TEST_F(LevelLoading, TheSceneCanBeLeftDuringALoadAndStartedAgain) {
    Play();
    Win();
    Wait(1.5);
    Load(5, true);
    // The scene is loaded again while level 5 is still on its way in.
    Service<Scenes>().LoadAsync("mainScene");
    Wait(0.5);
    EXPECT_EQ(Hand().Solve(2), 2);
    // The new scene begins with level 2, which the win had reached, and at 0. The interrupted load
    // of level 5 must not carry over into it.
    EXPECT_EQ(std::tuple(LevelInPlay().sceneId, LevelZ(), LevelsOnTheStreet()), std::tuple(2, 0.0F, 1));
}

TEST_F(LevelLoading, TheFlagsChooseTheTable) {
    // Flags, the level to play, the table expected, and the lowest and highest scene id allowed.
    // Equal bounds demand one exact id, as 12 to 12. Level 145 may get any id from 1 to 139, and
    // level 15 with its flag one from 51 to 58.
    const std::tuple<const char*, int, std::string, int, int> cases[] = {
        {R"("Onboarding": true, "CarDiversity": true)", 12, "SimpleOnboardingLevelInfoJsonData", 12, 12},
        {R"("Onboarding": true, "CarDiversity": true)", 13, "LevelInfoJsonData", 13, 13},
        {R"("OnboardingHard": true)", 4, "LevelInfoJsonData", 4, 4},
        {"", 145, "LevelInfoJsonData", 1, 139},
        {R"("CarDiversity": true)", 15, "CarVarietyLevelData", 51, 58},
    };
    for (const auto& [flags, level, table, lowest, highest] : cases) {
        Play(level, flags);
        EXPECT_EQ(LevelInPlay().levelTable, table) << level;
        EXPECT_THAT(LevelInPlay().sceneId, AllOf(Ge(lowest), Le(highest)));
    }
    EXPECT_THAT(Service<Preferences>().GetInt("nextEasyLevel"), AllOf(Ge(25), Le(29)));
}

TEST_F(LevelLoading, ItemsThatCannotBePlacedOrLoadedAreSkippedAndTheLevelStillStarts) {
    const std::string fixed = FixedBlock({1, 1, 1}, {0, 0, 0});
    // The second fixed block wants the cell that the first one holds, so it cannot be placed. The
    // piano is a valid entry whose template, a lone brace, cannot be parsed.
    ProvideLevel("2_1_2", {fixed, fixed, "piano_0_0_0_0_0", Block(1, 1, 1)});
    Provide("Assets/_Game/Content/Item/piano.template.json", "{");
    Play();
    EXPECT_EQ(LevelInPlay().itemDataList.size(), 2);
    EXPECT_EQ(Log().TakeErrors("Invalid entry"), 1);
    EXPECT_EQ(Log().TakeErrors("piano.template.json"), 2);
    // Two of the four entries were skipped, so the loose block, fourth in the level, is now item
    // 1.
    Hand().Place(ItemAt(1), 1, 1);
    // The truck has 2 x 1 x 2 = 4 cells and the fixed block takes one. The ratio counts only the 3
    // left to the player, so one block packed makes a third.
    EXPECT_FLOAT_EQ(LevelInPlay().FillRatio(), 1.0F / 3);
}

// A newcomer tries to drag what looks like any other item, and nothing answers.
TEST_F(LevelLoading, APrePlacedItemIsGreyedStrappedDownAndWearsALockAndAShelfItemNone) {
    ProvideLevel("2_1_2", {Block(1, 1, 1), FixedBlock({1, 1, 1}, {1, 0, 1}), Block(1, 1, 1),
                           FixedBlock({1, 1, 1}, {0, 0, 1}, 1)});
    Play();
    const Item fixed = ItemAt(1);
    ASSERT_TRUE(fixed->isStaticItem);
    const Handle<Object> lock = fixed->mr->GetObject().Find("FixedMark");
    ASSERT_TRUE(lock);
    EXPECT_NEAR(lock->Position().y, fixed->mr->WorldBounds().max.y, 0.01F);
    // The lock of a turned item was turned with it, and seen edge on.
    const Handle<Object> turnedLock = ItemAt(3)->mr->GetObject().Find("FixedMark");
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared: 1 means that both locks face the same way.
    EXPECT_NEAR(std::abs(glm::dot(lock->Rotation(), turnedLock->Rotation())), 1, 1e-4F);
    EXPECT_LT(fixed->mr->material.color.b, 1);
    // From the truck's floor over the item's top.
    const Handle<Object> straps = fixed->GetObject().Find("Straps");
    ASSERT_TRUE(straps);
    const Bounds strapped = straps->Get<ModelRenderer>()->WorldBounds();
    EXPECT_NEAR(strapped.min.y, fixed->GetObject().Position().y - 0.5F, 0.05F);
    EXPECT_GT(strapped.max.y, fixed->mr->WorldBounds().max.y);
    for (const Item& loose : {ItemAt(0), ItemAt(2)}) {
        EXPECT_FALSE(loose->GetObject().Find("Straps"));
        EXPECT_FALSE(loose->mr->GetObject().Find("FixedMark"));
        // A loose item keeps the default colour; the fixed one above has lost some of its blue.
        EXPECT_EQ(loose->mr->material.color, Color());
    }
}

// What shows of the lock over an item held or packed on top of a fixed one, or of a taller one before it, seemed to be
// worn by that item.
TEST_F(LevelLoading, ALockHidesWhileAnItemStandsOverOrBeforeItsFixedItem) {
    // Item 0 is fixed and covers columns 0 and 1 of row 2. Items 1 and 2 are loose, one and two
    // cells high. Items 3 and 4 are fixed on top of each other at column 2 of row 0, out of the
    // way of the moves below.
    ProvideLevel("3_2_3", {FixedBlock({2, 1, 1}, {0, 0, 2}), Block(1, 1, 1), Block(1, 2, 1),
                           FixedBlock({1, 1, 1}, {2, 0, 0}), FixedBlock({1, 1, 1}, {2, 1, 0})});
    Play();
    const auto isLockShown = [](const Item& item) {
        return item->mr->GetObject().Find("FixedMark")->IsActiveInHierarchy();
    };
    const Item fixed = ItemAt(0);
    EXPECT_TRUE(isLockShown(fixed));
    EXPECT_FALSE(isLockShown(ItemAt(3))) << "under another fixed item";
    EXPECT_TRUE(isLockShown(ItemAt(4)));
    const Item low = ItemAt(1);
    const Item tall = ItemAt(2);
    // Row 1 lies before the fixed item. The low block there hides nothing, but the tall one does
    // at columns 0 and 1. Over row 2 the low block hides the lock at columns 0 and 1. At column 2
    // either block stands beside the fixed item and the lock stays.
    for (const auto& [item, x, z, isShown] : {std::tuple(low, 0, 1, true),
                                              {low, 1, 2, false},
                                              {low, 0, 2, false},
                                              {low, 2, 2, true},
                                              {tall, 0, 1, false},
                                              {tall, 1, 1, false},
                                              {tall, 2, 1, true}}) {
        // The field counts from zero: the tall block has 1 and is reported as 2 high.
        const int height = item->hight + 1;
        Hand().Hold(item, x, z);
        EXPECT_EQ(isLockShown(fixed), isShown) << height << " high, held over " << x << ", " << z;
        Run("up");
        Wait(1);
        EXPECT_EQ(isLockShown(fixed), isShown) << height << " high, packed at " << x << ", " << z;
        Hand().TakeOut(item);
        Wait(1);
        EXPECT_TRUE(isLockShown(fixed)) << height << " high, taken out of " << x << ", " << z;
    }
}

// Such a level would leave a hole in the truck, which could keep the load below what the level asks.
TEST_F(LevelLoading, ALevelThatNamesNoKnownItemIsGeneratedAndCanBeFilled) {
    // A size that is not whole, too few fields, and an unknown name. One such entry discards the
    // whole level, although the block beside it is valid. An item that is known but cannot be
    // placed is merely left out.
    for (const char* entry : {"box_1.5_0_0_0_0", "box_0_0", "unicorn_0_0_0_0_0"}) {
        ProvideLevel("2_1_2", {Block(1, 1, 1), entry});
        Play();
        AcceptGeneratorLog();
        EXPECT_EQ(Log().TakeErrors(fmt::format("Invalid entry \"{}\" in level 1: the level is generated", entry)), 1);
        Run("solve");
        EXPECT_EQ(LevelInPlay().FillRatio(), 1) << entry;
        // A generated level is cached, so a later round may read it back and log that. The line is
        // taken here without asking for a count.
        Log().TakeErrors("Read cache");
    }
}

TEST_F(LevelLoading, ALevelOfAnInvalidSizeIsGeneratedOnceAndCanBeFilled) {
    // The size has two numbers where a truck needs three.
    ProvideLevel("9_9", {Block(1, 1, 1)});
    Play();
    AcceptGeneratorLog();
    EXPECT_EQ(Log().TakeErrors("Invalid truck size"), 1);
    const std::string items = LevelInPlay().levelInfoJsonData.item;
    EXPECT_EQ(LevelInPlay().FillRatio(), 0);

    Play();
    // The second start refuses the size again but takes the level from the cache. The same item
    // string below shows that it was not generated anew.
    EXPECT_EQ(Log().TakeErrors("Read cache") + Log().TakeErrors("Invalid truck size"), 2);
    EXPECT_EQ(LevelInPlay().levelInfoJsonData.item, items);
    Run("solve");
    EXPECT_EQ(LevelInPlay().FillRatio(), 1);
}

TEST_F(LevelLoading, ALevelInPlaceOfAShippedOneIsSolvedForItselfAndNotByTheShippedSteps) {
    // The shipped second level's steps put a bar of two at the third column: outside this truck.
    const std::string bar = Block(2, 1, 1);
    // Six bars of two fill the 2 x 2 x 3 = 12 cells exactly. The second copy is needed because
    // level 2 is the one played.
    ProvideLevel("2_2_3", {bar, bar, bar, bar, bar, bar}, /*copies=*/2);
    Play(2);
    // The level bears the same id as the shipped one, so the id alone cannot tell the solver whose
    // steps to use.
    ASSERT_EQ(LevelInPlay().levelInfoJsonData.id, "2");
    EXPECT_EQ(Run("solve").At("placed").AsInt(), 6);
    EXPECT_EQ(LevelInPlay().FillRatio(), 1);
}

TEST_F(LevelLoading, AnEmptyOrBrokenCacheIsGeneratedAnewPastTheEndOfTheSizeList) {
    // With this table empty, level 12 has to come from the cache or from the generator.
    Provide("Assets/_Game/Content/LevelDesignData/SimpleOnboardingLevelInfoJsonData.txt", "[]");
    Play(13, R"("Onboarding": true)");
    // The first text parses but holds no items; the second does not parse at all. Neither can be
    // played.
    for (const std::string cached : {R"({"id":"","car":"3_3_6","itemCount":0,"item":""})", "{"}) {
        Service<SaveFile>().Save("LevelConfig12", cached);
        Load(12, true);
        // Gives the load time to begin. Otherwise the wait for a playable level could end on the
        // old one.
        Wait(0.1);
        Hand().WaitUntilPlayable();
        EXPECT_EQ(LevelInPlay().Size(), Int3(3, 2, 3));
        EXPECT_FALSE(LevelInPlay().itemDataList.empty());
        // The generated level has to take the place of the bad entry, or each start would meet it
        // again.
        EXPECT_NE(Service<SaveFile>().Load<std::string>("LevelConfig12"), cached);
    }
    AcceptGeneratorLog();
}

}  // namespace
}  // namespace playtest
