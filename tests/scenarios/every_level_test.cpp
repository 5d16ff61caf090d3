#include "playtest/level_solution.hpp"
#include "scenarios/puzzle_scenario.hpp"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

/// A run of one table's levels, short enough for many to go side by side.
struct Shard {
    const char* table;
    const char* tableFlag;
    int first;
    int last;
};

std::vector<Shard> Shards() {
    std::vector<Shard> shards{{"SimpleOnboardingLevelInfoJsonData", "Onboarding", 1, 12},
                              {"HardOnboardingLevelInfoJsonData", "OnboardingHard", 1, 3},
                              {"CarVarietyLevelData", "CarDiversity", 1, 8},
                              {"CarVarietyLevelData", "CarDiversity", 51, 58}};
    for (int first = 1; first <= 139; first += 10)
        shards.push_back({"LevelInfoJsonData", "", first, std::min(first + 9, 139)});
    return shards;
}

/// Each kind of controls plays every level. The turn button comes with the standard ones, since it changes the
/// order of the first level's shelf.
struct Controls {
    const char* name;
    const char* flags;
};
constexpr std::array kControls{Controls{"Standard", R"("RotateButton": true)"},
                               Controls{"BetterControls", R"("BetterControls": true)"},
                               Controls{"AddRemoveItem", R"("AddRemoveItem": true)"}};

class EveryLevel : public PuzzleScenario, public testing::WithParamInterface<std::tuple<Shard, Controls>> {};

TEST_P(EveryLevel, IsFilledCompletelyByPointer) {
    const auto& [shard, controls] = GetParam();
    const auto& [table, tableFlag, first, last] = shard;
    // The easy levels are drawn by chance in play, so here the truck-variety table serves their ids directly.
    const std::string address = "Assets/_Game/Content/Environment/scene1.template.json";
    Json settings = Json::Parse(Files::Read(address).value(), Json::Comments::Allow);
    settings.Find("SceneData")->Set("carDiversityLevelsCount", 58);
    Provide(address, settings.Dump());

    for (int id = first; id <= last; ++id) {
        SCOPED_TRACE(fmt::format("level {}", id));
        Play(id, *tableFlag ? fmt::format(R"("{}": true, {})", tableFlag, controls.flags) : controls.flags);
        const SceneData& level = LevelInPlay();
        ASSERT_EQ(std::pair(level.levelTable, level.sceneId), std::pair(std::string(table), id));

        // The main levels' spares stay on the shelf; the other tables' flags end a level when every item is in.
        const auto steps = std::ssize(SolutionOf(level));
        EXPECT_EQ(Run("solve").At("placed").AsInt(), steps);
        EXPECT_EQ(Run("level").At("ratio").AsFloat(), 1);
        const auto spares = std::ranges::count_if(
            level.itemDataList, [](const auto& item) { return !item->isCheLi && !item->isStaticItem; });
        EXPECT_EQ(spares, level.levelInfoJsonData.itemCount - steps);
        EXPECT_EQ(spares > 0, level.levelTable == "LevelInfoJsonData");
        EXPECT_EQ(level.sceneBox.CountOccupied(level.yyyy), level.gridCount);
        level.CheckInvariants();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryLevel,
                         testing::Combine(testing::ValuesIn(Shards()), testing::ValuesIn(kControls)),
                         [](const auto& param) {
                             const Shard& shard = std::get<0>(param.param);
                             return fmt::format("{}_{}_to_{}_{}", shard.table, shard.first, shard.last,
                                                std::get<1>(param.param).name);
                         });

}  // namespace
}  // namespace playtest
