/*
 * Searches exhaustively for a way to fill each splittable item with its parts, and checks that
 * unusable items are refused. Without takes one placed part out of the remaining cells and Tiles
 * recurses over the parts, so success means no gap and no overlap.
 */
#include "packer/catalogue.hpp"

#include "engine/core/asset_folder.hpp"
#include "packer/committed_levels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <span>

namespace packer {
namespace {

std::optional<std::set<Cell>> Without(std::set<Cell> cells, const Pose& pose, Cell at) {
    for (const Cell& cube : pose.cubes) {
        if (cells.erase({at.x + cube.x, at.y + cube.y, at.z + cube.z}) == 0) return std::nullopt;
    }
    return cells;
}

bool Tiles(const std::set<Cell>& cells, std::span<const Item* const> parts) {
    if (parts.empty()) return cells.empty();
    // Tries every pose of the front part with its first cube on every remaining cell. For a cell
    // at 2, 0, 1 and a first cube at 1, 0, 0 the pose is shifted by 1, 0, 1.
    for (const Pose& pose : parts.front()->poses) {
        const Cell first = pose.cubes.front();
        for (const Cell& cell : cells) {
            const auto rest = Without(cells, pose, {cell.x - first.x, cell.y - first.y, cell.z - first.z});
            if (rest && Tiles(*rest, parts.subspan(1))) return true;
        }
    }
    return false;
}

TEST(CatalogueTest, ThePartsOfASplitTileTheItemExactly) {
    const Catalogue catalogue = ReadCatalogue(engine::AssetFolder());
    // Without this floor the loop would pass on a catalogue that has nothing to split.
    ASSERT_GE(std::ranges::count_if(catalogue, &Item::IsSplittable), 8);
    for (const Item& item : catalogue) {
        if (!item.IsSplittable()) continue;
        std::vector<const Item*> parts;
        for (const std::string& name : item.parts) parts.push_back(&committed::FindItem(catalogue, name));
        const Cubes& cubes = item.poses.front().cubes;
        EXPECT_GE(parts.size(), 2U) << item.name;
        EXPECT_TRUE(Tiles({cubes.begin(), cubes.end()}, parts)) << item.name;
    }
}

TEST(CatalogueTest, RefusesAnItemThatLevelsCouldNotNameOrThePackerCouldNotPlace) {
    engine::AssetFolder assets;
    // Level tables part the fields of an entry with underscores, so a name that holds one would
    // shift them.
    assets.Provide("Assets/_Game/Content/Item/tea_chest.template.json",
                   R"({"template": "Assets/_Game/Content/Shape/cube.template.json"})");
    EXPECT_THROW(ReadCatalogue(assets), engine::AssetError);

    // The column at x 1 is filled at heights 0 and 2 but empty at 1, and PosesOf refuses the
    // shape.
    const Cubes bracket = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 0, 0}, {1, 2, 0}};
    EXPECT_THROW(PosesOf(bracket), std::invalid_argument);
}

}  // namespace
}  // namespace packer
