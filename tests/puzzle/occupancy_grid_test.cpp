/*
 * Checks where a shape comes to rest in a small grid whose first column is taken at layers 0 and
 * 3.
 */
#include "puzzle/level/occupancy_grid.hpp"

#include <gtest/gtest.h>

using engine::Int3;

TEST(OccupancyGrid, AShapeFallsWhereItIsFreeAndIsLiftedOverGapsWhereItIsNot) {
    OccupancyGrid grid({2, 10, 1});
    for (const int layer : {0, 3}) grid.At({0, layer, 0}).SetType(BoxInfo::kOccupied);
    const std::vector<Int3> cube{{0, 0, 0}};
    const std::vector<Int3> overhang{{0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const std::vector<Int3> outside{{-1, 0, 0}};

    // Starting inside a taken cell, the cube is lifted past the gap at 1 and 2 to 4. From 2, which
    // is free, it falls to 1.
    EXPECT_EQ(grid.DropHeight(cube, 0), 4);
    EXPECT_EQ(grid.DropHeight(cube, 2), 1);
    EXPECT_EQ(grid.DropHeight(cube, 12), 4);
    EXPECT_EQ(grid.DropHeight(overhang, 1), 0);
    EXPECT_EQ(grid.DropHeight(overhang, 2), 3);
    EXPECT_EQ(grid.DropHeight(outside, 5), 0);
}
