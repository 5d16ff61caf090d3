#include "engine/render/orbit_rig.hpp"
#include "puzzle/truck/grid_line_info.hpp"
#include "scenarios/puzzle_scenario.hpp"

#include <fmt/core.h>

#include <algorithm>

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
    const auto waiting =
        std::ranges::count_if(LevelInPlay().itemDataList, [](const auto& item) { return !item->isCheLi; });
    Hand().Solve(static_cast<int>(waiting) - 1);
    const Json stats = Run("stats");
    EXPECT_LE(stats.At("draws").AsInt(), 100);
    EXPECT_LE(stats.At("triangles").AsInt(), 80'000);
}

}  // namespace
