#include "engine/render/camera.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer_events.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/save/progress.hpp"
#include "publisher/localization.hpp"
#include "puzzle/boosters/boosters_logic.hpp"
#include "puzzle/boosters/in_game_boosters_ui_manager.hpp"
#include "puzzle/input/input_manager.hpp"
#include "scenarios/hud_scenario.hpp"
#include "screens/hud/tutorial_hint.hpp"
#include "screens/menu/shop_page.hpp"
#include "screens/meta/ui_game_manager.hpp"

#include <set>

using namespace engine;

namespace playtest {
namespace {

constexpr const char* kCrunch = "InGameBoostersUIManager.OnClickBooster1";
constexpr const char* kAutoFit = "InGameBoostersUIManager.OnClickBooster2";
constexpr const char* kRoof = "InGameBoostersUIManager.OnClickBooster3";
constexpr const char* kBuy = "InGameBoostersUIManager.OnClickBuyBooster";
/// A crunch, or a flight and the pause after it.
constexpr double kEffectSeconds = 3.5;
/// Where Assets/Resources/BoostersManager.template.json unlocks the crunch, the auto-fit and the roof.
constexpr int kCrunchLevel = 4;
constexpr int kAutoFitLevel = 6;
constexpr int kRoofLevel = 8;

/// The meta flow's level of six bars, without customers.
class Boosters : public HudScenario {
protected:
    void SetUp() override {
        const std::string bar = Block(2, 1, 1);
        ProvideLevel("2_2_3", {bar, bar, bar, bar, bar, bar}, /*copies=*/kRoofLevel);
    }

    /// With `introduced`, no booster has a first use to come, and so none has a free stock.
    void Start(int level, int gold, bool introduced = false) {
        LaunchPuzzle(R"("ClientFeature": false, "GameMeta": true)");
        Run(fmt::format("save Level {}", level));
        for (int booster = 1; introduced && booster <= 3; ++booster)
            Run(fmt::format("pref Booster{}Tutorial 1", booster));
        Run(fmt::format("save Gold {}", gold));
        Hand().WaitUntilPlayable();
        Wait(1.5);
    }

    static InGameBoostersUIManager& Bar() { return *InGameBoostersUIManager::sharedInstance(); }
    static BoostersLogic& Effects() { return *BoostersLogic::sharedInstance(); }
    /// As its button shows it.
    static int Stock(int booster) { return std::stoi(Bar().usageTexts.at(booster)->text.substr(1)); }

    /// Opens the booster and taps the item, which must be in view.
    void UseOn(const char* booster, Item item) {
        const Vec2 point = *PickPoint(*item);
        Click(booster);
        Wait(0.3);
        Game().Tap(point);
    }
};

TEST_F(Boosters, EachDoesItsWorkAndIsSpentOnlyWhenItDoes) {
    Start(kRoofLevel, 1000);
    // The first of the level is introduced, with its free stock.
    ASSERT_TRUE(Bar().hasTutorial);
    EXPECT_EQ(Stock(0), 2);
    const Item crunched = ItemAt(0);
    const Vec2 point = *PickPoint(*crunched);
    UseOn(kCrunch, crunched);
    EXPECT_EQ(Stock(0), 1);
    EXPECT_FALSE(Bar().inUse);
    // It cannot be taken while it is pressed.
    Wait(0.3);
    Game().Drag(point, point + Vec2(0, 600));
    EXPECT_FALSE(crunched->isCheLi);
    // Nor do the edges of the cells that it no longer has stay behind on the shelf while its mesh flies off.
    const Object& edges = *crunched->GetObject().Find("CellEdges");
    EXPECT_FALSE(edges.IsActiveInHierarchy());
    Wait(kEffectSeconds);
    EXPECT_EQ(crunched->goList.size(), 1U);
    EXPECT_EQ(crunched->crunchedItemsCount, 1);
    ASSERT_TRUE(edges.IsActiveInHierarchy());
    EXPECT_LT(edges.Get<ModelRenderer>()->LocalBounds().Size().x, 1.1F) << "the edges of its one cell";
    Hand().Place(crunched, 0, 0);
    EXPECT_EQ(Effects().crunshedExtraItemsCount, 1);

    // None left of the next: its panel sells one, which is then open at once.
    Click(kAutoFit);
    WaitForText("Buy Auto-Fit");
    ExpectAllLabelsFit();
    Click(kBuy);
    EXPECT_EQ(Progress::Gold(), 850);
    EXPECT_TRUE(Effects().selectingAutoFitItem);
    const Item fitted = ItemAt(1);
    const Vec3 freedSlot = fitted->GetObject().LocalPosition();
    Game().Tap(*PickPoint(*fitted));
    Wait(kEffectSeconds);
    EXPECT_TRUE(fitted->isCheLi);
    // Packed, it no longer shows its cells, as a dropped item does not.
    EXPECT_FALSE(fitted->GetObject().Find("CellEdges")->IsActiveInHierarchy());
    // The shelf closes up behind it, as it does after a drop.
    EXPECT_EQ(ItemAt(2)->GetObject().LocalPosition(), freedSlot);
    EXPECT_EQ(LevelInPlay().sceneBox.CountOccupied(LevelInPlay().yyyy), 3);
    EXPECT_EQ(Stock(1), 0);
    EXPECT_EQ(UIGameManager::sharedInstance()->levelStars, 2);

    // The roof goes up once a level; a second try keeps the booster.
    const int height = LevelInPlay().yyyy;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Click(kRoof);
        Click(kBuy);
        Click("InGameBoostersUIManager.OnClickUsePowerUp");
        Wait(1.2);
    }
    EXPECT_EQ(LevelInPlay().yyyy, height + 1);
    EXPECT_EQ(Stock(2), 1);
    EXPECT_TRUE(Shows("Car is too large"));
    EXPECT_EQ(Progress::Gold(), 450);
}

// The new layer's cells count over the room that the truck was sized with, so a truck packed above its old roof is
// filled past the whole.
TEST_F(Boosters, ARaisedRoofsLayerCountsOverTheWhole) {
    const std::string bar = Block(2, 1, 1);
    ProvideLevel("2_2_3", {bar, bar, bar, bar, bar, Block(1, 1, 1), bar}, /*copies=*/kRoofLevel);
    Start(kRoofLevel, 1000, /*introduced=*/true);
    // All but a cell of the truck as it was sized.
    for (int index = 0; index < 5; ++index) Hand().Place(ItemAt(index), 0, index % 3);
    Hand().Place(ItemAt(5), 0, 2);
    Click(kRoof);
    Click(kBuy);
    Click("InGameBoostersUIManager.OnClickUsePowerUp");
    Wait(1.2);
    ASSERT_EQ(LevelInPlay().yyyy, 3);
    // Lifted onto the bars, into the new layer.
    Hand().Place(ItemAt(6), 0, 0);
    ASSERT_EQ(LevelInPlay().sceneBox.CountOccupied(3), 13);
    EXPECT_FALSE(LevelInPlay().isCarRoof);
    EXPECT_FLOAT_EQ(LevelInPlay().FillRatio(), 13.0F / 12);
}

/// On the screen: the middle of a card's step, and the tip of the tail that shows with it, its own or the card's.
Vec2 MiddleOf(const Object& step) { return *ScreenPointOf(step, step.LocalRect().Center()); }
Vec2 TailTipOf(const Object& step) {
    Handle<Object> tail = step.Find("Tail");
    if (!tail) tail = step.Parent()->Find("Tail");
    const Rect rect = tail->LocalRect();
    return *ScreenPointOf(*tail, {rect.Center().x, rect.min.y});
}

TEST_F(Boosters, EachFirstUseCardPointsAtWhatItAsksForAndItsHandTapsItAndNamesItsOwnNextStep) {
    std::set<std::string> nextSteps;
    // Each launch introduces the next one, since the card before was shown at the launch before.
    for (const char* booster : {kCrunch, kAutoFit, kRoof}) {
        Start(kRoofLevel, 0);
        ASSERT_TRUE(Bar().hasTutorial) << booster;
        const BoosterTutorial& card = *Bar().tutorials.at(static_cast<std::size_t>(Bar().currentTutorial));
        const Vec2 button = FindControl(booster)->point;
        const Vec2 tip = TailTipOf(*card.step1);
        EXPECT_NEAR(tip.x, button.x, 40) << booster;
        EXPECT_LT(tip.y, MiddleOf(*card.step1).y) << booster;

        // Where the hand taps.
        Game().Tap(Vec2(card.buttonPanel->Position()));
        Wait(0.5);
        ASSERT_TRUE(card.step2->IsActive()) << booster;
        const Vec2 next = TailTipOf(*card.step2);
        if (booster == kRoof) {
            // Up at the use button, which stands above the card.
            const Vec2 use = FindControl("InGameBoostersUIManager.OnClickUsePowerUp")->point;
            EXPECT_GT(next.y, MiddleOf(*card.step2).y);
            EXPECT_LT(next.y, use.y);
            EXPECT_NEAR(next.x, use.x, 40);
        } else {
            EXPECT_LT(next.y, MiddleOf(*card.step2).y) << booster << " points down at the shelf";
        }
        nextSteps.insert(card.step2->GetInChildren<Label>()->text);
    }
    EXPECT_EQ(nextSteps.size(), 3U) << "two cards ask for the same next step";
}

/// The main levels as they ship, whose shelves are dealt as a player meets them.
class BoostersOnRealLevels : public Boosters {
protected:
    void SetUp() override {}

    /// The first shelf item straight down from the point, and where a press picks it.
    static std::pair<Item, Vec2> ItemBelow(Vec2 point) {
        for (; point.y > 0; point.y -= 5) {
            if (PointerEvents::ObjectAt(point)) continue;
            const Handle<Object> hit = InputManager::ObjectAt(point);
            if (const Item item = hit ? hit->Get<ItemData>() : Item{}; item && !item->isCheLi) return {item, point};
        }
        return {};
    }
};

// A first-use card may come on any level, for a player who had got there without boosters. Its second step's tail
// stood at the card's middle, over the gap between two items on some shelves, where a tap picked nothing; on others
// over the smallest item in view.
TEST_F(BoostersOnRealLevels, ACardsSecondStepPointsAtAnItemThatItsBoosterThenWorksOn) {
    constexpr int kLastLevel = 20;
    for (const auto& [booster, firstLevel] : {std::pair(kCrunch, kCrunchLevel), std::pair(kAutoFit, kAutoFitLevel)}) {
        const std::size_t index = booster == kCrunch ? 0 : 1;
        for (int level = firstLevel; level <= kLastLevel; ++level) {
            SCOPED_TRACE(fmt::format("{} on level {}", booster, level));
            LaunchPuzzle(R"("ClientFeature": false, "GameMeta": true)");
            Run(fmt::format("save Level {}", level));
            for (std::size_t each = 0; each < 3; ++each)
                Run(fmt::format("pref Booster{}Tutorial {}", each + 1, each == index ? "null" : "1"));
            Hand().WaitUntilPlayable();
            Wait(1.5);
            ASSERT_TRUE(Bar().hasTutorial);
            const BoosterTutorial& card = *Bar().tutorials.at(index);
            Game().Tap(Vec2(card.buttonPanel->Position()));
            Wait(0.5);
            ASSERT_TRUE(card.step2->IsActive());

            const auto [pointed, press] = ItemBelow(TailTipOf(*card.step2));
            ASSERT_TRUE(pointed) << "the tail points at no item";
            const std::size_t cells = pointed->Offsets().size();
            for (const Item& item : LevelInPlay().itemDataList) {
                const std::optional<Vec2> point = PickPoint(*item);
                // "A bulky item", of those that the tail can reach along the card's edge.
                if (booster == kCrunch && point && std::abs(point->x - MiddleOf(*card.step2).x) < 300)
                    EXPECT_LE(item->Offsets().size(), cells) << item->GetObject().name << " is bulkier";
            }
            Game().Tap(press);
            Wait(kEffectSeconds);
            if (booster == kCrunch) {
                EXPECT_EQ(pointed->crunchedItemsCount, static_cast<int>(cells) - 1);
                EXPECT_EQ(pointed->goList.size(), 1U) << "one small box";
            } else {
                EXPECT_TRUE(pointed->isCheLi) << "it flies to a free spot";
            }
        }
    }
}

// The name's line alone began half-way through a sentence, and stood in English in every language, as the buy
// panel's title did.
TEST_F(Boosters, AFirstUseCardReadsAsOneSentenceInEachLanguageAndItsBuyPanelIsNamedInIt) {
    std::set<std::string> names;
    for (const std::string_view language : Zarnik::Distribution::Localization::kLanguages) {
        LaunchPuzzle(R"("ClientFeature": false, "GameMeta": true)");
        Run(fmt::format(R"(pref Zarnik.Localization.Language "{}")", language));
        Run("pref Booster1Tutorial null");
        Run(fmt::format("save Level {}", kCrunchLevel));
        Hand().WaitUntilPlayable();
        Wait(1.5);
        ASSERT_TRUE(Bar().hasTutorial) << language;
        const BoosterTutorial& card = *Bar().tutorials.at(0);
        for (const auto& label : card.step1->GetAllInChildren<Label>())
            EXPECT_FALSE(label->Overflows()) << label->Path() << " in " << language;
        const std::string name = card.boosterName->text;
        if (language == "EN") {
            EXPECT_EQ(name, "the Crunch booster!");
            EXPECT_EQ(fmt::format("{} {} {}", TextOf("Step1/Lead"), name, TextOf("Step1/Try")),
                      "Meet the Crunch booster! Free! Tap it to try");
        } else {
            EXPECT_FALSE(name.starts_with("the ") || name.ends_with(" booster!")) << name << " in " << language;
        }
        names.insert(name);
        Bar().ShowBuyPanel(InGameBooster::booster1);
        const std::string title = Bar().buyPanelTitle->text;
        EXPECT_EQ(title.starts_with("Buy "), language == "EN") << title << " in " << language;
        EXPECT_FALSE(Bar().buyPanelTitle->Overflows()) << title << " in " << language;
    }
    EXPECT_EQ(names.size(), Zarnik::Distribution::Localization::kLanguages.size());
}

// A double bed, three cells deep, ran under the buttons in front of the shelf.
TEST_F(Boosters, EveryShelfItemStandsClearOfTheButtonsBeforeIt) {
    ProvideLevel("3_2_6", {Block(2, 1, 3), Block(1, 1, 1), Block(2, 1, 2), Block(2, 2, 3)}, /*copies=*/kRoofLevel);
    Start(kRoofLevel, 0, /*introduced=*/true);
    const Camera& camera = *Camera::Main();
    const Object& button = Bar().boosterImages.at(0)->GetObject();
    const float buttonsTop = ScreenPointOf(button, {0, button.LocalRect().max.y})->y;
    for (const Item& item : LevelInPlay().itemDataList) {
        const Bounds bounds = item->mr->WorldBounds();
        float lowest = std::numeric_limits<float>::max();
        for (const float x : {bounds.min.x, bounds.max.x})
            for (const float z : {bounds.min.z, bounds.max.z})
                lowest = std::min(lowest, camera.WorldToScreenPoint({x, bounds.min.y, z}).y);
        EXPECT_GT(lowest, buttonsTop) << item->bc->size.z << " cells deep";
    }
}

TEST_F(Boosters, LocksFollowTheLevelAndShortCoinsLeadToTheShopAndBack) {
    Start(kAutoFitLevel, 20);
    EXPECT_TRUE(Bar().unlockedObjs[1]->IsActive());
    EXPECT_TRUE(Bar().lockedObjs[2]->IsActive());
    Game().Tap({790, 215});
    Wait(0.5);
    EXPECT_FALSE(Bar().buyMorePanel->IsActive());

    Bar().OnClickExitBooster();
    Click(kAutoFit);
    Click(kBuy);
    WaitForText("Need More Coins");
    EXPECT_EQ(Progress::Gold(), 20);
    Click("ShopNavBarScreen.OnClickClose");
    Wait(0.5);
    EXPECT_FALSE(Bar().inUse);
    EXPECT_FALSE(Bar().buyMorePanel->IsActive());
    Hand().Place(ItemAt(0), 0, 0);
    EXPECT_TRUE(ItemAt(0)->isCheLi);
}

// A first-use card holds the pointer until its booster is used, so none may come while the first jobs teach packing.
TEST_F(Boosters, TheFirstThreeJobsMeetNoCardAndNoBooster) {
    Start(3, 0);
    EXPECT_FALSE(Bar().hasTutorial || Bar().inUse);
    for (const auto& locked : Bar().lockedObjs) EXPECT_TRUE(locked->IsActive()) << locked->Path();
    Hand().Place(ItemAt(0), 0, 0);
    EXPECT_TRUE(ItemAt(0)->isCheLi);
}

TEST_F(Boosters, AFirstUseCardOutlastsARestartAndItsFreeStockIsGivenOnce) {
    Start(kCrunchLevel, 0);
    ASSERT_TRUE(Bar().hasTutorial);
    // One hand at a time: the new player's drag hint waits behind the card.
    const Handle<TutorialHint> dragHint = Find<TutorialHint>();
    ASSERT_TRUE(dragHint && dragHint->lesson == TutorialHint::Lesson::Drag);
    EXPECT_EQ(dragHint->group->alpha, 0);
    Click(kCrunch);
    Wait(0.5);
    const Handle<SceneData> before = &LevelInPlay();
    Click("UIGameManager.OnClickRestart");
    WaitUntil([&] { return !before; }, "the level to be built again");
    Hand().WaitUntilPlayable();
    Wait(1.5);
    EXPECT_TRUE(Bar().hasTutorial && Bar().inUse);
    EXPECT_TRUE(Bar().tutorials[0]->step1->IsActive());
    EXPECT_EQ(Stock(0), 2);
    UseOn(kCrunch, ItemAt(0));
    EXPECT_EQ(Stock(0), 1);
    EXPECT_FALSE(Bar().inUse);
    Wait(kEffectSeconds);
    EXPECT_EQ(dragHint->group->alpha, 1);
}

TEST_F(Boosters, ARestartEndsACrunchOrAFlightAndPlayGoesOn) {
    Start(kRoofLevel, 1000, /*introduced=*/true);
    for (const char* booster : {kCrunch, kAutoFit}) {
        const Vec2 point = *PickPoint(*ItemAt(1));
        Click(booster);
        Click(kBuy);
        Game().Tap(point);
        Wait(0.5);
        Click("UIGameManager.OnClickRestart");
        Hand().WaitUntilPlayable();
        Wait(1.5);
        EXPECT_FALSE(Effects().isAutoFitting || Effects().isCrunching || Bar().inUse) << booster;
        EXPECT_EQ(Effects().crunshedExtraItemsCount, 0);
        Hand().Place(ItemAt(2), 0, 0);
        EXPECT_TRUE(ItemAt(2)->isCheLi) << booster;
    }
}

TEST_F(Boosters, CoinsSpentInTheSkinShopAllowTheRoofAgainAndCutNothingShort) {
    Start(kRoofLevel, 1000, /*introduced=*/true);
    const Item crunched = ItemAt(0);
    const Vec2 point = *PickPoint(*crunched);
    Click(kCrunch);
    Click(kBuy);
    Game().Tap(point);
    Wait(0.5);
    ASSERT_TRUE(Effects().isCrunching);
    // What the skin shop says when it takes a payment.
    EventCenter::Broadcast(EGameEvent::UpdateGameInfoLevel);
    Wait(kEffectSeconds);
    EXPECT_FALSE(Effects().isCrunching);
    EXPECT_EQ(crunched->goList.size(), 1U);
    Hand().Place(crunched, 0, 0);
    EXPECT_TRUE(crunched->isCheLi);

    const int height = LevelInPlay().yyyy;
    for (int raise = 0; raise < 2; ++raise) {
        Click(kRoof);
        Click(kBuy);
        Click("InGameBoostersUIManager.OnClickUsePowerUp");
        Wait(1.2);
        EventCenter::Broadcast(EGameEvent::UpdateGameInfoLevel);
        Wait(1.2);
    }
    EXPECT_EQ(LevelInPlay().yyyy, height + 2);
    EXPECT_EQ(Stock(2), 0);
}

TEST_F(Boosters, TheShrunkBarDrawsItsButtonsTogetherAndUpAndHoldsThem) {
    Start(kRoofLevel, 0, /*introduced=*/true);
    const auto centres = [] {
        std::vector<Vec2> points;
        for (const char* booster : {kCrunch, kAutoFit, kRoof}) points.push_back(FindControl(booster)->point);
        return points;
    };
    const std::vector<Vec2> before = centres();
    Bar().ShrinkBoosterUI();
    Wait(2);
    const std::vector<Vec2> after = centres();
    // Ten apart instead of a hundred, and half the padding's rise higher.
    EXPECT_NEAR(after[1].x - after[0].x, before[1].x - before[0].x - 90, 1);
    EXPECT_NEAR(after[1].x, before[1].x, 1);
    EXPECT_NEAR(after[1].y, before[1].y + 67, 1);
    EXPECT_FLOAT_EQ(Bar().buttonsParent->Child(0)->LocalScale().x, 0.7F);
    Click(kRoof);
    EXPECT_TRUE(Bar().inUse);
}

TEST_F(Boosters, TheBarLeavesWithTheGamePanelWhenTheLevelIsWon) {
    Start(kRoofLevel, 0, /*introduced=*/true);
    EXPECT_TRUE(Bar().buttonsParent->IsActive());
    Run("solve");
    Wait(2);
    EXPECT_FALSE(Bar().buttonsParent->IsActive());
}

}  // namespace
}  // namespace playtest
