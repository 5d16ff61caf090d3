#include "packer/outputs.hpp"

#include "engine/core/json.hpp"
#include "packer/chart.hpp"
#include "packer/plans.hpp"

#include <fmt/format.h>

using namespace engine;

namespace packer {
namespace {

constexpr std::string_view kFolder = "Assets/_Game/Content/LevelDesignData/";

using Lines = std::vector<std::string>;

// One row a line, so that a diff shows which levels changed.
Output Table(std::string_view name, const Lines& rows) {
    return {fmt::format("{}{}.txt", kFolder, name), fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n"))};
}

std::string ItemRow(const Item& item) {
    const Cell size = item.poses.front().size;
    return Json(Json::Object{{"id", item.name},
                             {"count", item.CubeCount()},
                             {"path", "Item/" + item.name},
                             {"width", size.x},
                             {"hight", size.y},
                             {"length", size.z},
                             {"typeShape", item.shape}})
        .Dump();
}

std::string Text(Cell cell) { return fmt::format("{}_{}_{}", cell.x, cell.y, cell.z); }

// The shelf comes first, so an item's place on it is also its place among the entries. The count, which the customers'
// card shows, is of the whole shelf, spares too: the game cannot tell them apart, and neither can the player.
std::string LevelRow(const Level& level) {
    Lines entries;
    // A spare's flag lets the game keep the gold for an item that the truck takes.
    for (const Placement& waiting : level.shelf)
        entries.push_back(waiting.item->name + (waiting.isSpare ? "_0_0_0_0_2" : "_0_0_0_0_0"));
    for (const Placement& fixed : level.fixed) {
        entries.push_back(fmt::format("{}_{}_{}_1", fixed.item->name, Text(fixed.at), fixed.pose->turns));
    }
    return Json(Json::Object{{"id", std::to_string(level.plan.id)},
                             {"car", Text(level.plan.truck)},
                             {"itemCount", level.shelf.size()},
                             {"item", fmt::to_string(fmt::join(entries, ","))}})
        .Dump();
}

std::string SolutionRow(const Level& level) {
    Json steps;
    for (const int entry : level.solution) {
        const Placement& placement = level.shelf[entry];
        steps.Append(Json::Array{entry, placement.pose->turns, placement.at.x, placement.at.y, placement.at.z});
    }
    return fmt::format("  \"{}\": {}", level.plan.id, steps.Dump());
}

Lines RowsOf(std::string_view table, const std::vector<Level>& levels, std::string (*row)(const Level&)) {
    Lines rows;
    for (const Level& level : levels) {
        if (level.plan.table == table) rows.push_back(row(level));
    }
    return rows;
}

}  // namespace

std::vector<Output> OutputsOf(const Catalogue& catalogue, const std::vector<Level>& levels) {
    Lines items;
    for (const Item& item : catalogue) items.push_back(ItemRow(item));
    std::vector<Output> outputs{Table("ItemConfigInfoJsonData", items)};

    Lines solutions;
    for (const std::string_view table : kTables) {
        outputs.push_back(Table(table, RowsOf(table, levels, LevelRow)));
        solutions.push_back(
            fmt::format("\"{}\": {{\n{}\n}}", table, fmt::join(RowsOf(table, levels, SolutionRow), ",\n")));
    }
    outputs.push_back(
        {fmt::format("{}Solutions.json", kFolder), fmt::format("{{\n{}\n}}\n", fmt::join(solutions, ",\n"))});
    outputs.push_back({"docs/difficulty.svg", DifficultyChart(levels)});
    return outputs;
}

}  // namespace packer
