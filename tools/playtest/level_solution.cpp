#include "playtest/level_solution.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/scene/templates.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/scene_data.hpp"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

// From the template, since the player may have turned the item already.
std::vector<Int3> PoseAfter(const ItemData& item, int turns) {
    std::vector<Int3> cubes;
    const Handle<Object> original = LoadTemplate(GameConfig::ContentTemplate(item.itemConfigInfoJsonData->path));
    for (const auto& cube : original->GetAllInChildren<ItemBoxInfo>())
        cubes.emplace_back(cube->GetObject().LocalPosition());
    for (; turns > 0; --turns) {
        const int length = std::ranges::max(cubes, {}, [](Int3 cube) { return cube.z; }).z;
        for (Int3& cube : cubes) cube = {length - cube.z, cube.y, cube.x};
    }
    return cubes;
}

bool IsWhole(const ItemData& item) { return item.entryIndex >= 0 && !item.isCrunched && !item.isStaticItem; }

bool RestsOn(const SolutionStep& upper, const SolutionStep& lower) {
    return &upper != &lower && std::ranges::any_of(upper.pose, [&](Int3 cube) {
        return std::ranges::count(lower.pose, upper.cell + cube - Int3(0, 1, 0) - lower.cell) > 0;
    });
}

std::vector<SolutionStep> GeneratedSolution(const SceneData& level) {
    std::vector<SolutionStep> left;
    for (const auto& item : level.itemDataList) {
        if (!IsWhole(*item)) continue;
        const Int3 cell(item->levelInfoJsonDataX, item->levelInfoJsonDataY, item->levelInfoJsonDataZ);
        left.push_back({item, PoseAfter(*item, item->levelInfoJsonDataSpin), cell});
    }
    std::vector<SolutionStep> steps;
    while (!left.empty()) {
        auto next = std::ranges::find_if(left, [&](const SolutionStep& step) {
            return std::ranges::none_of(left, [&](const SolutionStep& other) { return RestsOn(step, other); });
        });
        // The generator may interlock two items, which no order can load.
        if (next == left.end()) break;
        steps.push_back(*next);
        left.erase(next);
    }
    return steps;
}

}  // namespace

std::vector<SolutionStep> SolutionOf(const SceneData& level) {
    if (level.levelTable.empty()) return GeneratedSolution(level);
    const Json all =
        Json::Parse(Service<AssetFolder>().Read(std::string(GameConfig::levelDesignDataPath) + "Solutions.json"));
    std::vector<SolutionStep> steps;
    for (const Json& written : all.At(level.levelTable).At(level.levelInfoJsonData.id).Items()) {
        const auto numbers = FromJson<std::vector<int>>(written);
        for (const auto& item : level.itemDataList) {
            if (item->entryIndex != numbers.at(0) || !IsWhole(*item)) continue;
            steps.push_back({item, PoseAfter(*item, numbers.at(1)), {numbers.at(2), numbers.at(3), numbers.at(4)}});
        }
    }
    return steps;
}

}  // namespace playtest
