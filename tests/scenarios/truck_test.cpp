#include "engine/render/orbit_rig.hpp"
#include "playtest/level_player.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/truck/grid_line_info.hpp"
#include "scenarios/scenario.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace {

using namespace engine;
using namespace playtest;

class TruckScenario : public Scenario {
protected:
    /// Starts a level of one's own making: its size, and its items as the level tables write them.
    SceneData& Start(std::string_view size, std::string_view items) {
        Provide("Assets/_Game/Content/LevelDesignData/LevelInfoJsonData.txt",
                fmt::format(R"([{{"id": "20", "car": "{}", "item": "{}"}}])", size, items));
        return Start(20);
    }

    SceneData& Start(int level) {
        Configure(R"({"ABTestsConfig": {"ClientFeature": false}})");
        Launch("mainScene");
        Run(fmt::format("save Level {}", level));
        LevelPlayer(Game()).WaitUntilPlayable();
        return LevelInPlay();
    }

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
    SceneData& level = Start("3_2_3", "box_0_0_0_0_1,box_0_0_2_0_1,box_0_1_2_0_1,trunk_0_0_0_0_0");
    LevelPlayer player(Game());
    const Handle<ItemData> bar = level.itemDataList.back();
    const auto markersOver = [&](int x, int z) {
        player.Hold(bar, x, z);
        const std::string markers = Markers();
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
    SceneData& level = Start("5_3_6", "box_0_0_0_0_1,box_0_0_0_0_0");
    EXPECT_EQ(level.sceneBoxRoot->Position(), Vec3(-1, 0, 0));
    EXPECT_EQ(level.itemDataList.front()->GetObject().Position(), Vec3(-1, 0, 0));
    EXPECT_EQ(level.GridLineInfoList[0][0]->GetObject().Position(), Vec3(-1, 0, 0));
    EXPECT_EQ(Find<OrbitRig>()->maxDistance, 20);
}

TEST_F(TruckScenario, TheFullestLevelStaysWithinTheDrawingBudget) {
    const SceneData& level = Start(139);
    const auto waiting = std::ranges::count_if(level.itemDataList, [](const auto& item) { return !item->isCheLi; });
    LevelPlayer(Game()).Solve(static_cast<int>(waiting) - 1);
    const Json stats = Run("stats");
    EXPECT_LE(stats.At("draws").AsInt(), 100);
    EXPECT_LE(stats.At("triangles").AsInt(), 80'000);
}

}  // namespace
