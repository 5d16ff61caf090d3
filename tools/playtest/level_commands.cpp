/*
 * Reports the level in play and packs it through the pointer. `level` reads the state and steps
 * nothing, and the points it gives can be passed to `tap` or `down`. `solve` hands the work to
 * `LevelPlayer`, which steps the driver, so the game has moved on when the answer comes.
 */
#include "playtest/commands.hpp"

#include "playtest/level_player.hpp"
#include "puzzle/game/game_controller.hpp"
#include "puzzle/game/game_data.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/scene_data.hpp"

using namespace engine;

namespace playtest {
namespace {

Json Describe(const ItemData& item) {
    // An item may have no record, and is then known by the name of its object.
    const ItemConfigInfoJsonData* record = item.itemConfigInfoJsonData;
    // Empty when no tried point picks the item, for example because UI covers it; x and y are then
    // null.
    const std::optional<Vec2> point = PickPoint(item);
    return Json::Object{
        {"id", record != nullptr ? record->id : item.GetObject().name},
        {"cubes", ToJson(item.Offsets())},
        {"inTruck", item.isCheLi},
        {"fixed", item.isStaticItem},
        {"cell", item.isCheLi ? ToJson(CellOf(item)) : Json()},
        {"x", point ? Json(point->x) : Json()},
        {"y", point ? Json(point->y) : Json()},
    };
}

void Level(Driver&, Arguments&, Json& answer) {
    // Throws when no level is in play, before the rest is read.
    const SceneData& level = LevelInPlay();
    Json::Array items;
    for (const auto& item : level.itemDataList) items.push_back(Describe(*item));
    answer.Set("id", GameData::instance().levelId);
    answer.Set("size", ToJson(level.Size()));
    answer.Set("ratio", level.FillRatio());
    answer.Set("state", EnumName(GameController::instance().state()));
    answer.Set("playable", IsLevelPlayable());
    answer.Set("items", std::move(items));
}

void Solve(Driver& driver, Arguments& arguments, Json& answer) {
    // Stands for no limit, since the count of placed items does not reach it.
    constexpr int kAll = std::numeric_limits<int>::max();
    // Items already in the truck are skipped and not counted, so "solve 2" twice can place four.
    // With 0 it waits for a playable level and places nothing.
    answer.Set("placed", LevelPlayer(driver).Solve(arguments.IsEmpty() ? kAll : arguments.Whole(0, kAll)));
}

constexpr Command kCommands[] = {
    {"level", "", "the level in play, with a point that picks each item", Level},
    {"solve", "[N]", "packs the level, or N more items, by pointer", Solve},
};

}  // namespace

std::span<const Command> LevelCommands() { return kCommands; }

}  // namespace playtest
