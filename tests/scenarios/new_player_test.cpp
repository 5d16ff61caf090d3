#include "engine/platform/stores.hpp"
#include "engine/render/camera.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/save/progress.hpp"
#include "playtest/level_solution.hpp"
#include "puzzle/boosters/boosters_logic.hpp"
#include "puzzle/boosters/in_game_boosters_ui_manager.hpp"
#include "puzzle/splitting/clickable_split.hpp"
#include "puzzle/splitting/split_items_manager.hpp"
#include "puzzle/splitting/splittable_item.hpp"
#include "scenarios/home_scenario.hpp"
#include "screens/home/golden_item_manager.hpp"
#include "screens/hud/main_ui.hpp"
#include "screens/menu/settings_screens.hpp"
#include "screens/meta/level_pass.hpp"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

constexpr const char* kPlay = "HomeNavBarScreen.OnClickLoadGameScene";
constexpr const char* kMetaNext = "UIGameManager.OnClickNextButton";
constexpr std::array kBoosterButtons{"InGameBoostersUIManager.OnClickBooster1",
                                     "InGameBoostersUIManager.OnClickBooster2",
                                     "InGameBoostersUIManager.OnClickBooster3"};
constexpr int kAutoFitPrice = 150;
/// An effect, and the shelf closing its ranks after it.
constexpr double kEffectSeconds = 4;

/// A new player of the game as it ships, who plays by pointer alone.
class NewPlayer : public HomeScenario {
protected:
    NewPlayer() { UsePreset("full"); }
    /// The levels as they ship.
    void SetUp() override {}

    static InGameBoostersUIManager& Bar() { return *InGameBoostersUIManager::sharedInstance(); }
    static const GameDataMeta& Record() {
        return dynamic_cast<const GameDataMeta&>(*LiveInstances(GameDataMeta::Type()).at(0));
    }
    static std::array<int, 3> Boosters() {
        return {Record().booster1Count, Record().booster2Count, Record().booster3Count};
    }
    static std::vector<Item> OnShelf() {
        std::vector<Item> items;
        std::ranges::copy_if(LevelInPlay().itemDataList, std::back_inserter(items),
                             [](const Item& item) { return !item->isCheLi; });
        return items;
    }

    void ChooseOptions() {
        Click("InventoryPanel.OnClickOpenSettings");
        Click("Music");
        Click("Vibration");
        Click("SettingsNavBarScreen.languageButton");
        Click("Deutsch");
        Click("LanguagePopup._closeButton");
        Click("SettingsNavBarScreen.OnClickClose");
    }

    /// From the map to the map, through one customer's level.
    void PlayLevel() {
        WaitForScene("MainMenu");
        Wait(3);
        if (Progress::Level() == 10) OpenTheStageGift();
        Click(kPlay);
        WaitForScene("mainScene");
        WaitForOffer();
        TakeJob();
        Wait(2);
        if (Bar().hasTutorial) UseIntroducedBooster();
        PackAll();
        WaitUntil([] { return static_cast<bool>(Find<LevelPass>()); }, "the level-complete screen");
        Wait(4);
        Click("LevelPass.OnClickNextLevel");
        // The first golden item leads home, and the home back to the map.
        WaitUntil([] { return Service<World>().ActiveScene().Name() != "mainScene"; }, "the next scene");
        if (Service<World>().ActiveScene().Name() == "HomeDecoration") {
            WaitUntil([] { return Offers(kExit) || Offers(kOpenPackage); }, "the home");
            while (Offers(kOpenPackage)) {
                Furnish();
                Wait(2);
            }
            visitedHome = true;
            // The offer of one more package for a video is declined.
            Wait(1);
            if (FindControl("GetAnotherFurniturePopup.OnClickClosePopup"))
                Click("GetAnotherFurniturePopup.OnClickClosePopup");
            Click(kExit);
        }
    }

    void OpenTheStageGift() {
        const std::array before = Boosters();
        Click("GiftPanal.OnClickOpenGift");
        Click("GiftPanal.exitButton");
        Wait(5);
        gifted = Boosters()[0] + Boosters()[1] + Boosters()[2] - before[0] - before[1] - before[2];
    }

    /// The first use of each, which its card asks for at once: the crunch and the auto-fit on an item in view, and the
    /// roof.
    void UseIntroducedBooster() {
        const InGameBooster booster = Bar().currentTutorial;
        used[static_cast<std::size_t>(booster)] = true;
        if (booster == InGameBooster::booster3) {
            Click(kBoosterButtons[2]);
            Click("InGameBoostersUIManager.OnClickUsePowerUp");
            Wait(1.5);
            return;
        }
        const Item target = booster == InGameBooster::booster2 ? FitsWhereItBelongs() : Pickable(/*isOfTheLoad=*/true);
        Click(kBoosterButtons[static_cast<std::size_t>(booster)]);
        Wait(0.5);
        Game().Tap(*PickPoint(*target));
        Wait(kEffectSeconds);
    }

    /// Where the auto-fit would put the item as it is turned now: the first place, lowest layer first.
    static std::optional<Int3> FirstFit(const ItemData& item) {
        const SceneData& level = LevelInPlay();
        for (int y = 0; y < level.yyyy; ++y) {
            for (int z = 0; z < level.zzzz; ++z) {
                for (int x = 0; x < level.xxxx; ++x) {
                    std::vector<Int3> cells = item.Offsets();
                    for (Int3& each : cells) each += Int3(x, y, z);
                    if (level.sceneBox.HasRoomFor(cells, level.yyyy)) return Int3(x, y, z);
                }
            }
        }
        return std::nullopt;
    }

    /// An item in view that the auto-fit would put where the solution has it, so that the solution still holds.
    static Item FitsWhereItBelongs() {
        for (const auto& [item, pose, cell] : SolutionOf(LevelInPlay())) {
            if (!item->isCheLi && PickPoint(*item) && item->Offsets() == pose && FirstFit(*item) == cell) return item;
        }
        return Pickable();
    }

    /// A shelf item that a tap reaches now. A crunched spare would count its cubes where an item of the load belongs,
    /// and the level could end before the golden item is in.
    static Item Pickable(bool isOfTheLoad = false) {
        for (const Item& item : OnShelf()) {
            if (PickPoint(*item) && !(isOfTheLoad && item->IsSpare())) return item;
        }
        throw std::runtime_error("no item in view");
    }

    /// Packs the level by its solution, a split on the way if the carpenter offers one, and what is left by hand.
    void PackAll() {
        // Once a booster or the saw has changed the items, the solution may no longer fit above them. What is left
        // then goes in by hand or by auto-fit, and what ends up over the roof comes out with the eraser.
        bool isOffTheSolution = false;
        bool isRestarted = false;
        std::vector<Item> tried;
        for (int move = 0; Find<MainUi>()->IsPlaying(); ++move) {
            ASSERT_LT(move, 80) << "the level does not end";
            if (!split && IsOffered()) Split();
            if (!isOffTheSolution) {
                try {
                    if (Hand().Solve(1) == 1) continue;
                } catch (const std::runtime_error&) {
                    // Before the auto-fit opens, a level that the crunch has taken off its solution starts again.
                    if (!isRestarted && !FindControl(kBoosterButtons[1])) {
                        Click("UIGameManager.OnClickRestart");
                        Wait(1);
                        isRestarted = true;
                        continue;
                    }
                    isOffTheSolution = true;
                    continue;
                }
            }
            if (LevelInPlay().isCarRoof) {
                Click("UIGameManager.OnClickEraseButton");
                Wait(0.5);
                continue;
            }
            // The golden item first, then the rest of the load; the spares, which the truck may have no room for,
            // last.
            const auto manager = Find<GoldenItemManager>();
            const Item golden = manager ? manager->goldenItem : Item();
            std::vector<Item> left = OnShelf();
            std::ranges::stable_partition(left, [](const Item& item) { return !item->IsSpare(); });
            std::ranges::stable_partition(left, [&](const Item& item) { return item == golden; });
            const auto untried = std::ranges::find_if(
                left, [&](const Item& item) { return std::ranges::find(tried, item) == tried.end(); });
            const bool isGoldenLeft = untried != left.end() && *untried == golden;
            if (FindControl(kMetaNext) && !isGoldenLeft) {
                Click(kMetaNext);
                break;
            }
            ASSERT_NE(untried, left.end()) << "no room for what is left";
            tried.push_back(*untried);
            PlaceLeftOver(*untried);
        }
    }

    static bool IsOffered() {
        const auto character = Find<ClickableSplit>();
        return character && character->lastTimeEnabled >= 0;
    }

    void Split() {
        const Object& character = Find<ClickableSplit>()->GetObject();
        Run("ads ready 0.5");
        Game().Tap(Vec2(Camera::Main()->WorldToScreenPoint(character.Position() + Vec3(0, 1.5F, 0))));
        Wait(1.5);
        // The shelf scrolls while the item is chosen, and the one to choose may be out of view.
        for (const Item& item : OnShelf()) {
            if (!item->GetObject().Get<SplittableItem>()) continue;
            Game().Tap(Hand().Reach(item));
            Wait(7);
            split = !item;
            return;
        }
    }

    /// A crunched box or a part of a split item: into the lowest column that has room, or by auto-fit.
    void PlaceLeftOver(const Item& item) {
        const SceneData& level = LevelInPlay();
        if (item->goList.size() == 1) {
            std::optional<Int3> best;
            for (int x = 0; x < level.xxxx; ++x) {
                for (int z = 0; z < level.zzzz; ++z) {
                    int top = 0;
                    while (level.sceneBox.IsOccupied({x, top, z})) ++top;
                    if (top < level.yyyy && (!best || top < best->y)) best = Int3(x, top, z);
                }
            }
            if (best) Hand().Place(item, best->x, best->z);
            return;
        }
        const Vec2 point = Hand().Reach(item);
        Click(kBoosterButtons[1]);
        Wait(0.5);
        constexpr const char* kBuy = "InGameBoostersUIManager.OnClickBuyBooster";
        // Short of coins, a video in the shop pays for it.
        while (FindControl(kBuy) && Progress::Gold() < kAutoFitPrice) {
            Click(kBuy);
            Run("ads ready 0.5");
            Click("ShopNavBarScreen.OnCLickCoinsRV");
            Wait(1.5);
            Click("ShopNavBarScreen.OnClickClose");
            Wait(0.5);
            Click(kBoosterButtons[1]);
            Wait(0.5);
        }
        if (FindControl(kBuy)) Click(kBuy);
        Wait(0.5);
        Game().Tap(point);
        Wait(kEffectSeconds);
    }

    std::array<bool, 3> used{};
    bool split = false;
    bool visitedHome = false;
    int gifted = 0;
};

TEST_F(NewPlayer, PlaysElevenLevelsAndFindsAllAsItWasAfterARestart) {
    Launch();
    WaitForScene("MainMenu");
    Wait(2);
    ChooseOptions();
    for (int level = 1; level <= 11; ++level) {
        PlayLevel();
        ASSERT_EQ(Progress::Level(), level + 1) << "after level " << level;
    }
    WaitForScene("MainMenu");
    Wait(4);
    EXPECT_EQ(used, (std::array{true, true, true}));
    EXPECT_TRUE(split);
    EXPECT_TRUE(visitedHome);
    EXPECT_GT(gifted, 0);

    auto& preferences = Service<Preferences>();
    const int gold = Progress::Gold();
    const std::array boosters = Boosters();
    const int rank = Record().pastRank;
    const int score = Record().leaderboardScore;
    std::vector<int> stars;
    for (int level = 0; level < 11; ++level) stars.push_back(preferences.GetInt(fmt::format("StarsForLevel{}", level)));
    EXPECT_GT(gold, 0);
    EXPECT_LT(rank, 17023);
    EXPECT_GE(score, 11);
    EXPECT_TRUE(std::ranges::all_of(stars, [](int count) { return count >= 1; }));

    Restart();
    WaitForScene("MainMenu");
    Wait(3);
    EXPECT_EQ(Progress::Gold(), gold);
    EXPECT_EQ(Boosters(), boosters);
    EXPECT_EQ(Record().pastRank, rank);
    EXPECT_EQ(Record().leaderboardScore, score);
    for (int level = 0; level < 11; ++level) {
        EXPECT_EQ(Service<Preferences>().GetInt(fmt::format("StarsForLevel{}", level)), stars[level]) << level;
    }
    EXPECT_EQ(TextOf("menu.home/Label"), "Start");
    Click("InventoryPanel.OnClickOpenSettings");
    WaitForText("Einstellungen");
    const Object& settings = Find<Game::SettingsNavBarScreen>()->GetObject();
    for (const auto& [row, on] : {std::pair("Sound", true), {"Music", false}, {"Vibration", false}}) {
        EXPECT_EQ(settings.FindDescendant(row)->FindDescendant("On")->IsActive(), on) << row;
    }
}

}  // namespace
}  // namespace playtest
