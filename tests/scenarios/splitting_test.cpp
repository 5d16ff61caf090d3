#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "puzzle/input/input_manager.hpp"
#include "puzzle/splitting/clickable_split.hpp"
#include "puzzle/splitting/split_items_manager.hpp"
#include "puzzle/splitting/splittable_item.hpp"
#include "scenarios/puzzle_scenario.hpp"
#include "screens/home/golden_item_manager.hpp"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

/// The video, the break-up and the parts' arrival on the shelf.
constexpr double kSplitSeconds = 6;

/// A level of two stacks of three boxes and two bars, in the meta flow without customers.
class Splitting : public PuzzleScenario {
protected:
    void SetUp() override {
        const std::string stack = LevelEntry{"box-stack"}.ToString();
        const std::string bar = Block(2, 1, 1);
        ProvideLevel("3_3_6", {stack, stack, bar, bar}, /*copies=*/3);
    }

    void Start(int level = 1, std::string_view flags = R"("GameMeta": true)") {
        Play(level, fmt::format(R"("SplittableItems": true, {})", flags));
        for (int booster = 1; booster <= 3; ++booster) Run(fmt::format("pref Booster{}Tutorial 1", booster));
        Wait(1.5);
    }

    static SplitItemsManager& Manager() { return *SplitItemsManager::Instance(); }

    /// Offers the split, as a full enough truck would, and taps the carpenter.
    void AskForSplit() {
        Manager().ShowButton();
        Wait(1);
        const Object& character = Find<ClickableSplit>()->GetObject();
        Game().Tap(Vec2(Camera::Main()->WorldToScreenPoint(character.Position() + Vec3(0, 1, 0))));
    }

    static int Count(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(LevelInPlay().itemDataList, [name](const Item& item) {
            return item->GetObject().name.find(name) != std::string::npos;
        }));
    }
};

TEST_F(Splitting, AWatchedVideoLetsOneItemBreakIntoItsParts) {
    Start();
    Run("ads none");
    AskForSplit();
    WaitForText("There isn't a rewarded video available yet");
    EXPECT_FALSE(Manager().blockTouch);

    Run("ads ready 0.5");
    AskForSplit();
    AskForSplit();
    Wait(1);
    EXPECT_EQ(TakeEvents("ad", "SplitRV").size(), 1U);
    ASSERT_TRUE(Manager().selectingSplitItem);
    const Item stack = ItemAt(0);
    const Vec2 point = *PickPoint(*stack);
    Game().Tap(point);
    // While it breaks up, it is out of reach: a tap turns nothing and a drag takes nothing.
    Wait(0.3);
    Game().Tap(point);
    Game().Drag(point, point + Vec2(0, 600));
    EXPECT_EQ(stack->GuanqianSpin, 0);
    EXPECT_FALSE(stack->isCheLi);
    Wait(kSplitSeconds);
    EXPECT_FALSE(stack);
    EXPECT_EQ(Count("Splitted || box"), 3);
    EXPECT_EQ(Count("box-stack"), 1);
    EXPECT_FALSE(Manager().blockTouch || Manager().blockScroll || Manager().selectingSplitItem);
    // A part is an item like any other.
    const Item part = LevelInPlay().itemDataList.back();
    Hand().Place(part, 0, 0);
    EXPECT_TRUE(part->isCheLi);
}

TEST_F(Splitting, ALoadOrAPartThatIsMissingEndsSplitModeCleanly) {
    Provide("Assets/_Game/Content/Item/box-stack.template.json",
            R"({"template": "Assets/_Game/Content/Shape/step.template.json", "with": {"item": "box-stack"},
                "SplittableItem": {"itemsAfterSplit": ["box", "no-such-item"]}})");
    Start();
    Run("ads ready 0.5");
    AskForSplit();
    Wait(1);
    Game().Tap(*PickPoint(*ItemAt(0)));
    Wait(kSplitSeconds);
    EXPECT_EQ(Log().TakeErrors("Could not load item Assets/_Game/Content/Item/no-such-item"), 1);
    Log().TakeErrors("no-such-item");
    EXPECT_EQ(Count("box-stack"), 2);
    EXPECT_EQ(Count("Splitted"), 0);
    EXPECT_FALSE(Manager().blockTouch || Manager().selectingSplitItem);

    // Split mode, and then the level is started again.
    AskForSplit();
    Wait(1);
    ASSERT_TRUE(Manager().selectingSplitItem);
    const Handle<SceneData> before = &LevelInPlay();
    Click("UIGameManager.OnClickRestart");
    WaitUntil([&] { return !before; }, "the level to be built again");
    Hand().WaitUntilPlayable();
    EXPECT_FALSE(Manager().blockTouch || Manager().selectingSplitItem || Manager().blockScroll);
    Hand().Place(ItemAt(2), 0, 0);
    EXPECT_TRUE(ItemAt(2)->isCheLi);
}

TEST_F(Splitting, AChoiceLeftWithNothingToSplitEndsAndTheItemsCanBeDraggedAgain) {
    // The level where the auto-fit is first unlocked.
    const std::string stack = LevelEntry{"box-stack"}.ToString();
    ProvideLevel("3_3_6", {stack, stack, Block(2, 1, 1), Block(2, 1, 1)}, /*copies=*/6);
    LaunchPuzzle(R"("ClientFeature": false, "SplittableItems": true, "GameMeta": true)");
    Run("save Level 6");
    for (int booster = 1; booster <= 3; ++booster) Run(fmt::format("pref Booster{}Tutorial 1", booster));
    Run("save Gold 1000");
    Hand().WaitUntilPlayable();
    Run("ads ready 0.5");
    AskForSplit();
    Wait(1);
    ASSERT_TRUE(Manager().selectingSplitItem);
    // The boosters still work while the player is to choose: the auto-fit packs both stacks.
    for (const int index : {0, 1}) {
        const Item packed = ItemAt(index);
        const Vec2 point = *PickPoint(*packed);
        Click("InGameBoostersUIManager.OnClickBooster2");
        if (FindControl("InGameBoostersUIManager.OnClickBuyBooster"))
            Click("InGameBoostersUIManager.OnClickBuyBooster");
        Wait(0.3);
        Game().Tap(point);
        Wait(3.5);
        ASSERT_TRUE(packed->isCheLi) << index;
    }
    EXPECT_FALSE(Manager().blockTouch || Manager().selectingSplitItem);
    Hand().Place(ItemAt(2), 0, 5);
    EXPECT_TRUE(ItemAt(2)->isCheLi);
}

TEST_F(Splitting, TheOfferStandsHalfAMinuteAndAnOfferMadeAsItLeavesStaysToo) {
    Start();
    ClickableSplit& carpenter = *Manager().clickable3dRef;
    Manager().ShowButton();
    Wait(29.5);
    EXPECT_TRUE(carpenter.GetObject().IsActive());
    EXPECT_LT(carpenter.countdownImage->fillAmount, 0.05F);
    Wait(1.5);
    EXPECT_FALSE(carpenter.GetObject().IsActive());
    EXPECT_EQ(carpenter.lastTimeEnabled, -1);

    Manager().ShowButton();
    Wait(1);
    carpenter.HideCharacter();
    Wait(0.3);
    Manager().ShowButton();
    Wait(2);
    EXPECT_TRUE(carpenter.GetObject().IsActive());
    EXPECT_GT(carpenter.lastTimeEnabled, 0);
}

TEST_F(Splitting, TheOfferSkipsTheJobsNextToTheLastOneOnEitherSide) {
    // Half the truck is full once the block is in, with both stacks still on the shelf.
    const std::string stack = LevelEntry{"box-stack"}.ToString();
    ProvideLevel("3_1_2", {Block(3, 1, 1), stack, stack}, /*copies=*/8);
    constexpr int kLastOffer = 5;
    // Customers offer jobs in any order, so a job below the last offer is as far from it as one above.
    for (const auto& [level, isOffered] :
         {std::pair(3, true), std::pair(4, false), std::pair(5, false), std::pair(6, false), std::pair(7, true)}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Start(level, R"("GameMeta": false)");
        Run(fmt::format("pref LastLevelShownSplit {}", kLastOffer));
        Hand().Place(ItemAt(0), 0, 0);
        EXPECT_EQ(Manager().HasShownButtonInLevel, isOffered);
        EXPECT_EQ(Run("pref LastLevelShownSplit").At("value").AsInt(), isOffered ? level : kLastOffer);
    }
}

TEST_F(Splitting, AGoldenItemThatIsSplitIsMissedAndTakesItsMarkerAlong) {
    // The third level gilds the last of a short shelf: here the stack.
    ProvideLevel("3_3_6", {Block(2, 1, 1), LevelEntry{"box-stack"}.ToString()}, /*copies=*/3);
    Start(3, R"("HouseBuildMeta": true)");
    const GoldenItemManager& golden = *GoldenItemManager::sharedInstance();
    ASSERT_TRUE(golden.goldenItemLevel);
    const Item stack = ItemAt(1);
    ASSERT_EQ(golden.goldenItem, stack);
    ASSERT_TRUE(Find<GoldenItemHint>());

    Run("ads ready 0.5");
    AskForSplit();
    Wait(1);
    Game().Tap(*PickPoint(*stack));
    Wait(kSplitSeconds);
    ASSERT_FALSE(stack);
    EXPECT_FALSE(Find<GoldenItemHint>());
    for (const Item& item : LevelInPlay().itemDataList) EXPECT_NE(item->mr->material.look, Look::Gold);

    // Nothing golden is left to pack, so the win looks for it in vain.
    EXPECT_FALSE(golden.goldenItem);
}

/// On the screen: the middle of an item, where a ray meets its box.
Vec2 MiddleOf(const ItemData& item) {
    return Vec2(Camera::Main()->WorldToScreenPoint(item.GetObject().ToWorld(item.bc->center)));
}

/// The items that a split brought, from the left of the screen.
std::vector<std::string> PartsFromTheLeft() {
    std::vector<Handle<ItemData>> parts;
    for (const Handle<ItemData>& item : LevelInPlay().itemDataList) {
        if (item->GetObject().name.starts_with("Splitted") && item->GetObject().IsActive()) parts.push_back(item);
    }
    std::ranges::sort(parts, {}, [](const Handle<ItemData>& part) { return MiddleOf(*part).x; });
    std::vector<std::string> names;
    for (const Handle<ItemData>& part : parts) names.push_back(part->GetObject().name);
    return names;
}

// The carpenter's offer as a player takes it: a tap on its video badge, then on an item that the hint outlines. The
// parts came out of the saw in one order and then crossed over each other to stand on the shelf in the other.
TEST_F(Splitting, TheOutlinedItemThatIsTappedIsSplitAndItsPartsLandInTheOrderInWhichTheyCameOut) {
    const std::string bar = Block(2, 1, 1);
    ProvideLevel("4_3_6", {bar, LevelEntry{"corner-counter"}.ToString(), LevelEntry{"chaise-sofa"}.ToString(), bar},
                 /*copies=*/3);
    Start();
    Run("ads ready 0.5");
    Manager().ShowButton();
    Wait(1.5);
    const Object& badge = *Manager().clickable3dRef->playButtonGO;
    Game().Tap(Vec2(Camera::Main()->WorldToScreenPoint(badge.Position())));
    Wait(1);
    EXPECT_EQ(TakeEvents("ad", "SplitRV").size(), 1U);
    ASSERT_TRUE(Manager().selectingSplitItem);
    ASSERT_TRUE(Shows("Tap an item to saw it into smaller ones"));
    // What the hint marks, and nothing else.
    for (const Item& item : LevelInPlay().itemDataList) {
        EXPECT_EQ(item->outlineComponent->IsEnabled(), item->GetObject().Get<SplittableItem>() != nullptr)
            << item->GetObject().name;
    }
    const Item counter = ItemAt(1);
    const Item sofa = ItemAt(2);
    const Vec2 press = MiddleOf(*counter);
    ASSERT_EQ(InputManager::ObjectAt(press).Get(), &counter->GetObject());
    Game().Tap(press);

    // Seen once all of them are out of the saw, and then on the shelf.
    std::vector<std::string> shown;
    WaitUntil(
        [&] {
            shown = PartsFromTheLeft();
            return shown.size() == 3;
        },
        "the parts");
    Wait(0.25);
    shown = PartsFromTheLeft();
    Wait(kSplitSeconds);
    EXPECT_FALSE(counter);
    EXPECT_TRUE(sofa);
    EXPECT_EQ(PartsFromTheLeft(), shown);
    // Where the counter stood, between the bar before it and the sofa.
    std::vector<std::string> shelf;
    for (const Handle<Object>& child : LevelInPlay().itemRoot->Children()) shelf.push_back(child->name);
    ASSERT_EQ(shelf.size(), 6U);
    EXPECT_EQ(std::vector(shelf.begin() + 1, shelf.begin() + 4), shown);
    EXPECT_EQ(shelf[4], sofa->GetObject().name);
}

}  // namespace
}  // namespace playtest
