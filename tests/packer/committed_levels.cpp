/*
 * Turns the level tables and the solutions file into Level values for the tests. Each row is
 * joined to its solution by table name and id, and item names are resolved to entries of the
 * caller's catalogue. The levels keep pointers into that catalogue, so it must outlive them.
 */
#include "packer/committed_levels.hpp"

#include "engine/core/asset_folder.hpp"
#include "packer/plans.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

using namespace engine;

namespace packer::committed {
namespace {

Json Read(std::string_view name, std::string_view ending) {
    return AssetFolder().ReadJson(fmt::format("Assets/_Game/Content/LevelDesignData/{}{}", name, ending));
}

// Empty text gives no fields, and a separator at the end adds none. Callers read fields with at,
// so a short entry throws.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(text);
    for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
    return fields;
}

Cell CellAt(const std::vector<std::string>& fields, std::size_t first) {
    return {std::stoi(fields.at(first)), std::stoi(fields.at(first + 1)), std::stoi(fields.at(first + 2))};
}

// An item entry holds name, x, y, z, turn and place. For example "box_1_0_2_1_1" is a box at 1, 0,
// 2, turned once and fixed. A place of 2 puts a spare on the shelf, and other values an ordinary
// shelf item.
Level ReadLevel(const Catalogue& catalogue, std::string_view table, const Json& row, const Json& solutions) {
    const std::string& id = row.At("id").AsString();
    Level level{.table = std::string(table),
                .id = std::stoi(id),
                .truck = CellAt(Split(row.At("car").AsString(), '_'), 0),
                .itemCount = row.At("itemCount").AsInt()};
    for (const std::string& entry : Split(row.At("item").AsString(), ',')) {
        const std::vector<std::string> fields = Split(entry, '_');
        // The game turns a fixed item for a flag of 1 and for no other number.
        const int turns = fields.at(4) == "1" ? 1 : 0;
        (fields.at(5) == "1" ? level.fixed : level.shelf)
            .push_back({&FindItem(catalogue, fields[0]), CellAt(fields, 1), turns, fields.at(5) == "2"});
    }
    for (const Json& step : solutions.At(table).At(id).Items()) {
        // A step is five numbers: shelf index, turns and cell. So 0, 1, 2, 0, 1 takes the first
        // shelf item, turns it once and puts it at 2, 0, 1.
        const auto number = [&](std::size_t index) { return step.Items().at(index).AsInt(); };
        level.solution.push_back({number(0), number(1), {number(2), number(3), number(4)}});
    }
    return level;
}

}  // namespace

std::vector<Level> ReadLevels(const Catalogue& catalogue) {
    const Json solutions = Read("Solutions", ".json");
    std::vector<Level> levels;
    for (const std::string_view table : kTables) {
        const Json rows = Read(table, ".txt");
        for (const Json& row : rows.Items()) levels.push_back(ReadLevel(catalogue, table, row, solutions));
    }
    return levels;
}

// Returns a reference into the catalogue, not a copy, because ReadLevel stores its address and
// tests compare items by address.
const Item& FindItem(const Catalogue& catalogue, const std::string& name) {
    const auto item = std::ranges::find(catalogue, name, &Item::name);
    if (item == catalogue.end()) throw std::out_of_range("there is no item " + name);
    return *item;
}

}  // namespace packer::committed
