#include "packer/newcomer.hpp"

#include <gtest/gtest.h>

namespace packer {
namespace {

// In a row of three cells, a bar of two and a filler fit only when the filler does not go in the middle. The testers
// took the front item each time, so the shelf's order decides it, where one who weighs the next item too always finds
// the bar's place first.
TEST(Newcomer, TakesTheFrontItemSoAShelfThatPutsTheBulkyOneFirstIsWonMoreOften) {
    const Item filler{.name = "filler", .shape = "1", .poses = PosesOf({{0, 0, 0}})};
    const Item bar{.name = "bar", .shape = "2", .poses = PosesOf({{0, 0, 0}, {1, 0, 0}})};
    const auto rowWith = [](std::initializer_list<const Item*> shelf) {
        Level level{.plan = {.truck = {3, 1, 1}}};
        for (const Item* item : shelf) level.shelf.push_back({.item = item});
        return level;
    };
    constexpr int kTries = 400;
    constexpr int kEvery = 1000;
    engine::Random random(1);
    EXPECT_EQ(MeasureNewcomer(rowWith({&bar, &filler}), kTries, random).passRate, kEvery);
    EXPECT_LT(MeasureNewcomer(rowWith({&filler, &bar}), kTries, random).passRate, 900);
    EXPECT_EQ(MeasureNewcomer(rowWith({&filler, &bar}), kTries, random, {.itemsInSight = 2}).passRate, kEvery);
}

}  // namespace
}  // namespace packer
