#include "engine/render/model_renderer.hpp"
#include "engine/render/orbit_rig.hpp"
#include "playtest/level_solution.hpp"
#include "puzzle/level/level_records.hpp"
#include "puzzle/truck/grid_line_info.hpp"
#include "puzzle/truck/roof_line.hpp"
#include "scenarios/puzzle_scenario.hpp"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace {

using namespace engine;
using namespace playtest;

class TruckScenario : public PuzzleScenario {
protected:
    /// The markers that show, as "name@height:colour".
    static std::string Markers() {
        std::string shown;
        for (const Handle<GridLineInfo>& marker : LevelInPlay().gridXianRoot->GetAllInChildren<GridLineInfo>()) {
            const Object& object = marker->GetObject();
            if (!object.IsActiveInHierarchy()) continue;
            const char* color = marker->mr->material.color.g == 1 ? "green" : "red";
            shown += fmt::format("{}@{}:{} ", object.name, object.LocalPosition().y, color);
        }
        return shown;
    }
};

TEST_F(TruckScenario, MarkersShowWhereEachColumnWouldLand) {
    ProvideLevel("3_2_3",
                 {Block(2, 1, 1), Block(1, 1, 1), FixedBlock({1, 1, 1}, {0, 0, 0}), FixedBlock({1, 2, 1}, {0, 0, 2})});
    Play();
    const auto markersOver = [&](int x, int z) {
        Hand().Hold(ItemAt(0), x, z);
        std::string markers = Markers();
        Run("up");
        Wait(1);
        return markers;
    };
    EXPECT_EQ(markersOver(1, 1), "1_1@0:green 2_1@0:green ");
    EXPECT_EQ(markersOver(0, 0), "0_0@1:green 1_0@0:red ") << "one end overhangs";
    EXPECT_EQ(markersOver(0, 2), "0_2@2:red 1_2@0:red ") << "over the roof";
    EXPECT_EQ(Markers(), "");
}

// The markers lie under the item in the hand, which hides them, and seen from above the roof's height is hard to tell:
// newcomers let go over the roof again and again. Over it, the item goes red, its line and all its body whatever its
// own colours, and the line of the roof round the bay goes red with it.
TEST_F(TruckScenario, AnItemHeldOverTheRoofShowsItUntilItIsLetGoOrComesDown) {
    ProvideLevel("3_2_3", {Block(1, 1, 1), FixedBlock({1, 2, 1}, {0, 0, 2})});
    Play();
    const Item item = ItemAt(0);
    const Material own = item->mr->material;
    const RoofLine& roof = *LevelInPlay().roofLine;
    const auto isRed = [](Color color) {
        return color.r > 0.8F && color.g < 0.6F * color.r && color.b < 0.6F * color.r;
    };
    // Through a whole beat, so that it reads at its palest too.
    const auto shows = [&] {
        std::set<std::string> seen;
        for (int sample = 0; sample < 8; ++sample) {
            Wait(0.1);
            const bool isOwn = item->mr->material == own && item->outlinable->color == Color(1, 1, 1);
            const bool isOver = item->mr->material.look == Look::Plain && isRed(item->mr->material.color) &&
                                isRed(item->outlinable->color);
            seen.insert(isOwn ? "own" : isOver ? "over" : "between");
        }
        seen.insert(!roof.IsShown() ? "no roof" : roof.IsBroken() ? "roof broken" : "roof");
        return fmt::format("{}", fmt::join(seen, ", "));
    };
    EXPECT_EQ(shows(), "no roof, own");
    LevelPlayer hand = Hand();
    hand.Hold(item, 1, 1);
    EXPECT_EQ(shows(), "own, roof");
    hand.Steer(item, 0, 2);
    EXPECT_EQ(shows(), "over, roof broken") << "on top of the column";
    hand.Steer(item, 2, 0);
    EXPECT_EQ(shows(), "own, roof") << "back under the roof";
    Run("up");
    EXPECT_EQ(shows(), "no roof, own");

    Hand().Hold(item, 0, 2);
    Run("up");
    Wait(1);
    ASSERT_TRUE(LevelInPlay().isCarRoof);
    EXPECT_EQ(shows(), "no roof, own") << "the roof's warning takes over";
    // Lifted from up there, and brought down while still in the hand.
    Hand().Hold(item, 2, 0);
    EXPECT_EQ(shows(), "own, roof");
    Run("up");
}

// Seen from above, the height of furniture is hard to tell: an item shows the edges of its cells, thinly on the shelf
// and whole in the hand, and not once it is packed. On the shelf, which is turned to the camera, only those on the top
// and the front are drawn, which face it squarely; on the sides, seen aslant, they crossed into a tangle.
TEST_F(TruckScenario, AnItemShowsItsCellsOnTheShelfAndInTheHandButNotPacked) {
    ProvideLevel("3_3_3", {Block(2, 3, 1), Block(1, 1, 1)});
    Play();
    const Item item = ItemAt(0);
    // The lines that lie on neither the top nor the front.
    const auto linesAside = [&] {
        int aside = 0;
        const Json& model = item->GetObject().Find("CellEdges")->Get<ModelRenderer>()->ModelSource();
        for (const Json& part : model.At("parts").Items()) {
            const Json::Array& at = part.At("at").Items();
            const bool isOnTop = std::abs(at[1].AsFloat() - (static_cast<float>(item->hight) + 0.5F)) < 0.001F;
            const bool isOnFront = std::abs(at[2].AsFloat() + 0.5F) < 0.001F;
            if (!isOnTop && !isOnFront) ++aside;
        }
        return aside;
    };
    // How far the lines stand out of its cells, or nothing when they are hidden.
    const auto edgesOut = [&]() -> std::optional<float> {
        const Handle<Object> object = item->GetObject().Find("CellEdges");
        if (!object || !object->IsActiveInHierarchy()) return std::nullopt;
        const Bounds bounds = object->Get<ModelRenderer>()->LocalBounds();
        const Vec3 out = bounds.Size() - item->bc->size;
        EXPECT_LT(glm::length(bounds.Center() - item->bc->center), 0.001F) << "round its cells";
        EXPECT_LT(glm::length(out - Vec3(out.x)), 0.001F) << "alike on every axis";
        EXPECT_TRUE(out.x > 0 && out.x < 0.05F) << out.x;
        return std::round(out.x * 1000) / 1000;
    };
    const std::optional<float> onShelf = edgesOut();
    ASSERT_TRUE(onShelf);
    EXPECT_EQ(linesAside(), 0);
    Hand().Hold(item, 0, 1);
    const std::optional<float> inHand = edgesOut();
    ASSERT_TRUE(inHand);
    EXPECT_GT(*inHand, *onShelf);
    EXPECT_GT(linesAside(), 0) << "whole in the hand";
    Run("up");
    Wait(1);
    EXPECT_FALSE(edgesOut());

    Hand().TakeOut(item);
    Wait(1);
    EXPECT_EQ(edgesOut(), onShelf);
    Hand().Turn(item);
    EXPECT_EQ(edgesOut(), onShelf) << "turned";
    EXPECT_EQ(linesAside(), 0) << "turned";
    Hand().Hold(item, 0, 0);
    EXPECT_EQ(edgesOut(), inHand);
    Run("up");
}

TEST_F(TruckScenario, TheWidestTruckMovesItsItemsAndMarkersWithItsGrid) {
    ProvideLevel("5_3_6", {FixedBlock({1, 1, 1}, {0, 0, 0}), Block(1, 1, 1)});
    Play();
    const SceneData& level = LevelInPlay();
    EXPECT_EQ(level.sceneBoxRoot->Position(), Vec3(-1, 0, 0));
    EXPECT_EQ(ItemAt(0)->GetObject().Position(), Vec3(-1, 0, 0));
    EXPECT_EQ(level.GridLineInfoList[0][0]->GetObject().Position(), Vec3(-1, 0, 0));
    EXPECT_EQ(Find<OrbitRig>()->maxDistance, 20);
}

TEST_F(TruckScenario, TheFullestLevelStaysWithinTheDrawingBudget) {
    Play(104);
    // All but the last item of the load: the spares stay on the shelf besides.
    Hand().Solve(static_cast<int>(SolutionOf(LevelInPlay()).size()) - 1);
    const Json stats = Run("stats");
    EXPECT_LE(stats.At("draws").AsInt(), 100);
    // The street is merged in squares of 15 units, few enough draws for the bands of level 4; a square merges only
    // the models that have come into view.
    EXPECT_LE(stats.At("triangles").AsInt(), 80'000);
}

/// The fullest level of the main table (the most items, then the largest truck) and the one with the largest truck (the
/// most cells, then the most items), as the benchmarks choose them, so that a new table is held to the budget too.
std::vector<int> FullestAndLargest() {
    const auto records = JsonManager::instance().GetJsonAllList<LevelInfoJsonData>();
    const auto cells = [](const LevelInfoJsonData* record) {
        int product = 1;
        for (std::string_view rest = record->car; !rest.empty();) {
            const std::size_t end = std::min(rest.find('_'), rest.size());
            product *= std::stoi(std::string(rest.substr(0, end)));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return product;
    };
    const auto fullest = std::ranges::max_element(
        records, {}, [&](const auto* record) { return std::pair(record->itemCount, cells(record)); });
    const auto largest = std::ranges::max_element(
        records, {}, [&](const auto* record) { return std::pair(cells(record), record->itemCount); });
    std::vector<int> levels{std::stoi((*fullest)->id)};
    if (*largest != *fullest) levels.push_back(std::stoi((*largest)->id));
    return levels;
}

class DrawingBudget : public TruckScenario, public testing::WithParamInterface<int> {};

TEST_P(DrawingBudget, TheFullestLevelAndTheLargestTruckDrawAtMostAHundredTimesNearlyPacked) {
    // As bench/run.sh plays it: too little memory for the quality manager to rise from the level it is given, and the
    // whole game's flags, so that the carpenter works beside the truck. The first launch reads the table.
    options.memoryMb = 3600;
    LaunchPuzzle(R"("ClientFeature": false, "GameMeta": true, "HouseBuildMeta": true, "SplittableItems": true)");
    Run(fmt::format("pref Zarnik.Quarnel.QualityTuner.QualityLevel {}", GetParam()));
    // Far on, the boosters' first-use cards are long gone.
    for (int booster = 1; booster <= 3; ++booster) Run(fmt::format("pref Booster{}Tutorial 1", booster));
    Hand().WaitUntilPlayable();
    for (const int level : FullestAndLargest()) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Run(fmt::format("save Level {}", level));
        Restart();
        Hand().WaitUntilPlayable();
        Hand().Solve(static_cast<int>(SolutionOf(LevelInPlay()).size()) - 1);
        Wait(1);
        EXPECT_LE(Run("stats").At("draws").AsInt(), 100);

        // The last item in the hand, over its place, where it draws its outline, its cells' edges, a floor marker
        // under each of its cells and the lights along its rows and columns.
        const std::vector<SolutionStep> solution = SolutionOf(LevelInPlay());
        const auto last = std::ranges::find_if(solution, [](const auto& step) { return !step.item->isCheLi; });
        ASSERT_NE(last, solution.end());
        while (last->item->Offsets() != last->pose) Hand().Turn(last->item);
        Hand().Hold(last->item, last->cell.x, last->cell.z);
        Wait(0.5);
        EXPECT_LE(Run("stats").At("draws").AsInt(), 100) << "holding the last item";
        Run("up");
    }
}

INSTANTIATE_TEST_SUITE_P(Qualities, DrawingBudget, testing::Values(2, 4));

}  // namespace
