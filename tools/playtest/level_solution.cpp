/*
 * Works out in which order, pose and cell the items of a level go into the truck. A level without
 * a table is ordered by its items' own entries; any other takes the steps written for its id, and
 * falls back on a search when there are none or they do not fit. Those last two test cells against
 * a Bay, a grid that starts with the pieces no step will move and fills up as steps are added.
 */
#include "playtest/level_solution.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/scene/templates.hpp"
#include "playtest/level_player.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/scene_data.hpp"

#include <algorithm>
#include <optional>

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
        // Each turn maps (x, y, z) to (length - z, y, x), so cubes that start at 0 or above stay
        // there and the corner remains the origin. A bar of (0, 0, 0) and (0, 0, 1) has length 1
        // and becomes (1, 0, 0) and (0, 0, 0).
        const int length = std::ranges::max(cubes, {}, [](Int3 cube) { return cube.z; }).z;
        for (Int3& cube : cubes) cube = {length - cube.z, cube.y, cube.x};
    }
    return cubes;
}

// An item that fails this gets no step; Bay counts its cubes as obstacles if it is in the truck.
bool IsWhole(const ItemData& item) { return item.entryIndex >= 0 && !item.isCrunched && !item.isStaticItem; }

// Puts the cell below each upper cube into the lower item's own coordinates: cube (0, 0, 0) of an
// item at (2, 1, 3) gives (0, 0, 0) for one at (2, 0, 3). An item is told from itself by address,
// so both must be elements of the same list; otherwise a two-high item would rest on itself.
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
    // Each round takes the first item that rests on none of those left, so an item comes after
    // everything directly beneath it. If a round finds none, the steps so far are the result.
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

/// The cells of the truck, and which are taken.
class Bay {
public:
    explicit Bay(const SceneData& level) : _size(level.Size()), _taken(_size.x * _size.y * _size.z, false) {
        for (const auto& item : level.itemDataList) {
            // Whole items stay out of the grid, because a written step puts them in itself and
            // would otherwise collide with its own item.
            if (item->isCheLi && !IsWhole(*item)) Put(item->Offsets(), CellOf(*item));
        }
    }

    bool Fits(const std::vector<Int3>& pose, Int3 cell) const {
        return std::ranges::all_of(pose, [&](Int3 cube) { return IsFree(cell + cube); });
    }
    void Put(const std::vector<Int3>& pose, Int3 cell, bool taken = true) {
        for (const Int3 cube : pose) {
            if (IsInside(cell + cube)) _taken[Index(cell + cube)] = taken;
        }
    }
    /// Where an item lowered into that column comes to rest, if it fits there.
    std::optional<Int3> Drop(const std::vector<Int3>& pose, int x, int z) const {
        std::optional<Int3> rest;
        // Ends at the first blocked height, so an item never passes through another into a gap
        // below it.
        for (int y = _size.y - 1; y >= 0 && Fits(pose, {x, y, z}); --y) rest = Int3(x, y, z);
        return rest;
    }
    Int3 Size() const { return _size; }

private:
    bool IsInside(Int3 cell) const {
        return glm::all(glm::greaterThanEqual(cell, Int3(0))) && glm::all(glm::lessThan(cell, _size));
    }
    bool IsFree(Int3 cell) const { return IsInside(cell) && !_taken[Index(cell)]; }
    // Holds only for cells inside, so callers check first. In a truck of size (4, 3, 5), cell (1,
    // 2, 3) is (2 * 5 + 3) * 4 + 1 = 53 of 60.
    int Index(Int3 cell) const { return (cell.y * _size.z + cell.z) * _size.x + cell.x; }

    // Must stay declared before _taken, whose length is computed from it.
    Int3 _size;
    std::vector<bool> _taken;
};

/// The packer's steps, if they belong to this level: a test may have put a level of its own under a shipped id.
std::optional<std::vector<SolutionStep>> WrittenSolution(const SceneData& level) {
    const Json all =
        Json::Parse(Service<AssetFolder>().Read(std::string(GameConfig::levelDesignDataPath) + "Solutions.json"));
    const Json* table = all.Find(level.levelTable);
    if (table == nullptr || table->Find(level.levelInfoJsonData.id) == nullptr) return std::nullopt;
    std::vector<SolutionStep> steps;
    Bay bay(level);
    for (const Json& written : table->At(level.levelInfoJsonData.id).Items()) {
        // The numbers are the entry index, the turns, and the cell's x, y and z. A shorter entry
        // throws from at() and does not lead to the search.
        const auto numbers = FromJson<std::vector<int>>(written);
        for (const auto& item : level.itemDataList) {
            if (item->entryIndex != numbers.at(0) || !IsWhole(*item)) continue;
            SolutionStep step{item, PoseAfter(*item, numbers.at(1)), {numbers.at(2), numbers.at(3), numbers.at(4)}};
            // One step that leaves the truck or overlaps an obstacle or an earlier step discards
            // the whole list. Only the final cells are tested, not the way down to them.
            if (!bay.Fits(step.pose, step.cell)) return std::nullopt;
            bay.Put(step.pose, step.cell);
            steps.push_back(std::move(step));
        }
    }
    return steps;
}

/// Tries every turn and column for each item in turn, lowering it as far as it goes. Enough for the small
/// levels that tests make; a shipped level has its steps written.
class Search {
public:
    explicit Search(const SceneData& level) : _bay(level) {
        for (const auto& item : level.itemDataList) {
            if (IsWhole(*item) && !item->isCheLi) _items.push_back(item);
        }
    }

    std::vector<SolutionStep> Run() {
        if (!Place(0)) throw std::runtime_error("no way to pack the level is known");
        return _steps;
    }

private:
    // Counts columns over the whole search, not per item. Once it is passed, no open call can try
    // another column, so all of them return false and Run throws.
    static constexpr int kMostTries = 200000;

    // Backtracks over the items from `next` on. On success their steps and cells stay in place; on
    // failure both are as they were before the call.
    bool Place(size_t next) {
        if (next == _items.size()) return true;
        const Handle<ItemData> item = _items[next];
        std::vector<std::vector<Int3>> poses;
        for (int turns = 0; turns < 4; ++turns) {
            std::vector<Int3> pose = PoseAfter(*item, turns);
            // Poses are compared cube by cube in order. A single cube keeps one pose of four, but
            // a bar of two keeps all four, since its half turn lists the same cells in reverse;
            // that costs only tries.
            if (std::ranges::find(poses, pose) == poses.end()) poses.push_back(std::move(pose));
        }
        for (const auto& pose : poses) {
            for (int z = 0; z < _bay.Size().z; ++z) {
                for (int x = 0; x < _bay.Size().x; ++x) {
                    if (++_tries > kMostTries) return false;
                    const std::optional<Int3> cell = _bay.Drop(pose, x, z);
                    if (!cell) continue;
                    _bay.Put(pose, *cell);
                    _steps.push_back({item, pose, *cell});
                    if (Place(next + 1)) return true;
                    _steps.pop_back();
                    // Drop gave only free cells, so clearing them cannot free a cell of another
                    // item.
                    _bay.Put(pose, *cell, false);
                }
            }
        }
        return false;
    }

    Bay _bay;
    std::vector<Handle<ItemData>> _items;
    std::vector<SolutionStep> _steps;
    int _tries = 0;
};

}  // namespace

std::vector<SolutionStep> SolutionOf(const SceneData& level) {
    if (level.levelTable.empty()) return GeneratedSolution(level);
    // An empty list of steps still counts as an answer here and does not start the search.
    if (auto written = WrittenSolution(level)) return *std::move(written);
    return Search(level).Run();
}

}  // namespace playtest
