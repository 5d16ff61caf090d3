/*
 * Checks the committed levels from several sides: that the packer still produces the same files,
 * that each solution can be played by dragging, and that ids, sizes and shelves stay within set
 * limits. Tapped and Truck replay turning and dragging with simple cell sets, so a mistake in the
 * packer's own geometry is not repeated here. The fixture reads catalogue and levels afresh for
 * each test. The final test measures the simulated newcomer on small trucks whose results can be
 * worked out by hand.
 */
#include "engine/core/asset_folder.hpp"
#include "packer/committed_levels.hpp"
#include "packer/designer.hpp"
#include "packer/newcomer.hpp"
#include "packer/outputs.hpp"
#include "packer/plans.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

namespace packer {
namespace {

// A tap is a quarter turn about the vertical axis, followed by a shift that brings the lowest x
// back to 0. A bar at z 0 and 1 becomes x 0 and -1, then x 1 and 0. The new z is the old x, so it
// needs no shift of its own.
Cubes Tapped(const Item& item, int taps) {
    Cubes cubes = item.poses.front().cubes;
    for (int tap = 0; tap < taps; ++tap) {
        for (Cell& cube : cubes) cube = {-cube.z, cube.y, cube.x};
        const int left = std::ranges::min(cubes, {}, &Cell::x).x;
        for (Cell& cube : cubes) cube.x -= left;
    }
    return cubes;
}

// The drag rules on a grid of cells, sharing nothing with the packer's view from above.
class Truck {
public:
    // A set, so two cubes on the same cell count once. The solution test uses this to find
    // overlaps.
    std::set<Cell> full;

    void Fill(const Cubes& cubes, Cell at) {
        for (const Cell& cube : cubes) full.insert({at.x + cube.x, at.y + cube.y, at.z + cube.z});
    }

    // Where an item from the shelf ends when the pointer takes it at most `stride` cells a move.
    Cell Drag(const Cubes& cubes, Cell to, int stride) const {
        Cell at;
        // The body runs before the test so that an item bound for its starting column settles too.
        // From x 0 and z 0 to x 3 and z 1 with a stride of 2, the item passes 2, 1 and ends at 3,
        // 1. A stride must be positive or the loop would not end.
        do {
            at = Settle(cubes, {std::min(at.x + stride, to.x), at.y, std::min(at.z + stride, to.z)});
        } while (at.x != to.x || at.z != to.z);
        return at;
    }

private:
    // Height from which a blocked item is dropped. It is not tested for cubes itself, so it must
    // lie above everything loaded.
    static constexpr int kLayers = 10;

    // An item that runs into something is lifted to the top and comes down on whatever lies below;
    // one that is free only sinks from its present height. The result therefore depends on the
    // path, which is why several strides are tried.
    Cell Settle(const Cubes& cubes, Cell at) const {
        const auto isBlocked = [&](int y) {
            return std::ranges::any_of(
                cubes, [&](Cell cube) { return full.contains({at.x + cube.x, y + cube.y, at.z + cube.z}); });
        };
        if (isBlocked(at.y)) at.y = kLayers;
        while (at.y > 0 && !isBlocked(at.y - 1)) --at.y;
        return at;
    }
};

class LevelsTest : public testing::Test {
protected:
    // Declared before levels, which is read with it and holds pointers into it.
    const Catalogue catalogue = ReadCatalogue(engine::AssetFolder());
    const std::vector<committed::Level> levels = committed::ReadLevels(catalogue);
};

TEST_F(LevelsTest, ThePackerReproducesTheCommittedFilesAndANewcomerPassesEveryLevel) {
    const std::vector<Level> designed = DesignLevels(catalogue, AllPlans());
    for (const Output& output : OutputsOf(catalogue, designed)) {
        std::ostringstream onDisk;
        // Binary mode keeps line endings as they are, so the comparison is byte for byte. A file
        // that cannot be opened reads as empty text and differs from any output that has content.
        onDisk << std::ifstream(output.path, std::ios::binary).rdbuf();
        EXPECT_TRUE(onDisk.str() == output.text) << output.path << " is stale: run the packer";
    }
    for (const Level& level : designed)
        EXPECT_GE(level.score.passRate, 900) << level.plan.table << " " << level.plan.id;
}

TEST_F(LevelsTest, EverySolutionFillsItsTruckHoweverFastThePointerMoves) {
    for (const committed::Level& level : levels) {
        SCOPED_TRACE(level.Name());
        Truck truck;
        int cubeCount = 0;
        for (const committed::Entry& entry : level.fixed) {
            truck.Fill(Tapped(*entry.item, entry.turns), entry.at);
            cubeCount += entry.item->CubeCount();
        }
        std::set<int> used;
        for (const committed::Step& step : level.solution) {
            // A shelf item can be loaded only once.
            ASSERT_TRUE(used.insert(step.entry).second);
            const Cubes cubes = Tapped(*level.shelf.at(step.entry).item, step.turns);
            // Slow and fast pointers must end in the same cell, height included, before the item
            // is added for the steps that follow.
            for (const int stride : {1, 2, 10}) ASSERT_EQ(truck.Drag(cubes, step.at, stride), step.at);
            truck.Fill(cubes, step.at);
            cubeCount += static_cast<int>(cubes.size());
        }
        // The main levels hold spares beyond the load, flagged as such; the others are exact, so that every item goes
        // in.
        int spares = 0;
        for (std::size_t entry = 0; entry < level.shelf.size(); ++entry) {
            // Exactly one of the two must hold: a spare stays out of the solution, and any other
            // item is in it.
            EXPECT_NE(level.shelf[entry].isSpare, used.contains(static_cast<int>(entry))) << "entry " << entry;
            spares += level.shelf[entry].isSpare ? 1 : 0;
        }
        EXPECT_EQ(spares > 0, level.table == kMainTable);
        EXPECT_EQ(level.itemCount, std::ssize(level.shelf));
        EXPECT_EQ(cubeCount, level.truck.Volume());
        const auto isInside = [&](Cell cell) {
            return cell.x < level.truck.x && cell.y < level.truck.y && cell.z < level.truck.z;
        };
        // Together with the cube count this rules out overlaps and overhangs. A truck of 2 by 2 by
        // 2 needs 8 cubes on 8 different cells inside, and a shared or outside cell would leave
        // fewer.
        EXPECT_EQ(std::ranges::count_if(truck.full, isInside), level.truck.Volume());
    }
}

TEST_F(LevelsTest, TheTablesHoldTheIdsThatTheGameAsksFor) {
    std::map<std::string_view, std::vector<int>> ids;
    // Ids are kept in file order, so a gap, a repeat or a swapped pair fails the comparisons
    // below.
    for (const committed::Level& level : levels) ids[level.table].push_back(level.id);
    const auto upTo = [](int last) {
        std::vector<int> all;
        for (int id = 1; id <= last; ++id) all.push_back(id);
        return all;
    };
    EXPECT_EQ(ids[kMainTable], upTo(139));
    EXPECT_EQ(ids[kSimpleOnboardingTable], upTo(12));
    EXPECT_EQ(ids[kHardOnboardingTable], upTo(3));
    EXPECT_EQ(ids[kVarietyTable], (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 51, 52, 53, 54, 55, 56, 57, 58}));
}

TEST_F(LevelsTest, ARandomMainLevelIsMostlySmallWhileTheIdsStillGrowHarder) {
    std::vector<int> counts;
    for (const committed::Level& level : levels) {
        if (level.table == kMainTable) counts.push_back(level.itemCount);
    }
    const auto share = [&](auto is) { return std::ranges::count_if(counts, is) / static_cast<double>(counts.size()); };
    EXPECT_GE(share([](int count) { return count <= 14; }), 0.5);
    EXPECT_LE(share([](int count) { return count >= 20; }), 0.2);

    // Played in order without customers, each third is larger than the one before.
    const auto third = std::ssize(counts) / 3;
    // With 139 main levels a third is 46, so part 2 covers indices 92 to 137 and the last level is
    // left out.
    const auto meanOf = [&](int part) {
        const auto begin = counts.begin() + part * third;
        return std::accumulate(begin, begin + third, 0) / static_cast<double>(third);
    };
    EXPECT_LT(meanOf(0), meanOf(1));
    EXPECT_LT(meanOf(1), meanOf(2));
}

TEST_F(LevelsTest, ShelvesAreVariedAndEveryItemIsMet) {
    std::set<std::pair<Cell, std::multiset<std::string>>> puzzles;
    std::set<const Item*> met;
    for (const committed::Level& level : levels) {
        SCOPED_TRACE(level.Name());
        std::multiset<std::string> shapes;
        int fillers = 0;
        int splittables = 0;
        for (const committed::Entry& entry : level.shelf) {
            shapes.insert(entry.item->shape);
            met.insert(entry.item);
            fillers += entry.item->IsFiller() ? 1 : 0;
            splittables += entry.item->IsSplittable() ? 1 : 0;
        }
        const bool isMain = level.table == kMainTable;
        // The key is the truck size with the shapes and how many there are of each, so the same
        // shapes in another order still count as a repeat.
        EXPECT_TRUE(puzzles.emplace(level.truck, shapes).second) << "is like an earlier level";
        const int onShelf = static_cast<int>(level.shelf.size());
        EXPECT_GE(level.itemCount, isMain || level.id == 3 ? 5 : 2);
        EXPECT_LE(onShelf, 30);
        // One filler is allowed on even the smallest shelf. From ten items on the limit grows: 14
        // items allow 2 and 15 allow 3.
        EXPECT_LE(fillers, std::max(1, onShelf / 5));
        EXPECT_GE(splittables, isMain && level.id >= 10 ? 2 : 0);
    }
    for (const Item& item : catalogue) EXPECT_TRUE(met.contains(&item)) << item.name;
}

TEST_F(LevelsTest, TheNewcomerCountsOnlyWhatFitsAroundTheFixedItems) {
    const auto placed = [&](const std::string& name, Cell at = {}) {
        const Item& item = committed::FindItem(catalogue, name);
        return Placement{&item, &item.poses.front(), at};
    };
    engine::Random random;
    // The box at one end leaves two neighbouring cells, which the dresser fills in every try.
    Level level{.plan = {.truck = {3, 1, 1}}, .fixed = {placed("box")}, .shelf = {placed("dresser")}};
    EXPECT_EQ(MeasureNewcomer(level, 3, random).passRate, 1000);

    // The fill is of the room around the fixed item, as the game counts it, however much waits on the shelf.
    level.fixed = {placed("box", {1, 0, 0})};
    level.shelf.push_back(placed("safe"));
    // With the box in the middle the two free cells lie apart, so the dresser cannot go in. One
    // filled cell of the two is 500 in a thousand, and no try passes.
    const Score blocked = MeasureNewcomer(level, 3, random);
    EXPECT_EQ(blocked.meanFill, 500);
    EXPECT_EQ(blocked.passRate, 0);
}

}  // namespace
}  // namespace packer
