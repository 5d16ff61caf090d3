#include "scenarios/puzzle_scenario.hpp"

using namespace engine;

namespace playtest {
namespace {

/// A run of one table's levels, short enough for many to go side by side.
struct Shard {
    const char* table;
    const char* flag;
    int first;
    int last;
};

std::vector<Shard> Shards() {
    std::vector<Shard> shards{{"SimpleOnboardingLevelInfoJsonData", "Onboarding", 1, 12},
                              {"HardOnboardingLevelInfoJsonData", "OnboardingHard", 1, 3},
                              {"CarVarietyLevelData", "CarDiversity", 1, 8},
                              {"CarVarietyLevelData", "CarDiversity", 51, 58}};
    // The controls take turns.
    constexpr std::array kControls{"RotateButton", "BetterControls", "AddRemoveItem"};
    for (int first = 1; first <= 139; first += 10) {
        shards.push_back({"LevelInfoJsonData", kControls.at(first / 10 % 3), first, std::min(first + 9, 139)});
    }
    return shards;
}

class EveryLevel : public PuzzleScenario, public testing::WithParamInterface<Shard> {};

TEST_P(EveryLevel, IsFilledCompletelyByPointer) {
    const auto& [table, flag, first, last] = GetParam();
    // The easy levels are drawn by chance in play, so here the truck-variety table serves their ids directly.
    const std::string address = "Assets/_Game/Content/Environment/scene1.template.json";
    Json settings = Json::Parse(Files::Read(address).value(), Json::Comments::Allow);
    settings.Find("SceneData")->Set("carDiversityLevelsCount", 58);
    Provide(address, settings.Dump());

    for (int id = first; id <= last; ++id) {
        SCOPED_TRACE(fmt::format("level {}", id));
        Play(id, fmt::format(R"("{}": true)", flag));
        const SceneData& level = LevelInPlay();
        ASSERT_EQ(std::pair(level.levelTable, level.sceneId), std::pair(std::string(table), id));

        EXPECT_EQ(Run("solve").At("placed").AsInt(), level.levelInfoJsonData.itemCount);
        EXPECT_EQ(Run("level").At("ratio").AsFloat(), 1);
        EXPECT_EQ(level.sceneBox.CountOccupied(level.yyyy), level.gridCount);
        level.CheckInvariants();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryLevel, testing::ValuesIn(Shards()), [](const auto& shard) {
    return fmt::format("{}_{}_to_{}", shard.param.table, shard.param.first, shard.param.last);
});

}  // namespace
}  // namespace playtest
