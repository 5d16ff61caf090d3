/*
 * Packs bitmaps into an atlas and checks that regions stay apart, lie in the reported areas, and
 * are refused or placed as the room allows.
 */
#include "engine/ui/paint/atlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Edges that only touch do not overlap: a region ending at 10 and one starting at 10 are apart.
bool Overlap(const AtlasRegion& a, const AtlasRegion& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether every texel of the region lies in one of the areas.
bool Covered(const AtlasRegion& region, const std::vector<Atlas::Area>& areas) {
    for (int x = region.x; x < region.x + region.width; ++x) {
        // A single area must hold the column's full height, so areas side by side may share a
        // region but stacked ones may not.
        const bool held = std::ranges::any_of(areas, [&](const Atlas::Area& area) {
            return x >= area.x && x < area.x + area.width && region.y >= area.y &&
                   region.y + region.height <= area.y + area.height;
        });
        if (!held) return false;
    }
    return true;
}

TEST(AtlasTest, SmallPicturesFillTheRowsBesideALargeOneWithoutOverlapping) {
    Atlas atlas(2048);
    std::vector<AtlasRegion> regions{*atlas.Add({AtlasKey::Kind::Sprite, {0}}, Bitmap(512, 512))};
    // Glyphs and icons of mixed sizes, as a screen of text asks for them.
    for (int i = 1; i <= 300; ++i) {
        // Widths run from 12 to 48 and heights from 20 to 64.
        const AtlasRegion* region = atlas.Add({AtlasKey::Kind::Glyph, {i}}, Bitmap(12 + i % 37, 20 + i * 7 % 45));
        ASSERT_NE(region, nullptr) << i;
        regions.push_back(*region);
    }
    // The large picture and a margin of one texel on each side; the small ones add no rows.
    EXPECT_EQ(atlas.UsedRows(), 512 + 2);

    const std::vector<Atlas::Area> areas = atlas.UsedAreas();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        EXPECT_TRUE(Covered(regions[i], areas)) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(regions[i], regions[j])) << i << " and " << j;
    }
}

TEST(AtlasTest, APictureThatFitsNowhereIsRefusedAndClearingMakesRoom) {
    Atlas atlas(64);
    // With its margins it needs 66 of 64 columns.
    EXPECT_EQ(atlas.Add({AtlasKey::Kind::Sprite, {0}}, Bitmap(64, 10)), nullptr);
    ASSERT_NE(atlas.Add({AtlasKey::Kind::Sprite, {1}}, Bitmap(40, 40)), nullptr);
    EXPECT_EQ(atlas.Add({AtlasKey::Kind::Sprite, {2}}, Bitmap(40, 40)), nullptr);
    // The first picture takes 42 columns, which leaves exactly the 22 that this one needs.
    ASSERT_NE(atlas.Add({AtlasKey::Kind::Sprite, {3}}, Bitmap(20, 60)), nullptr);
    EXPECT_EQ(atlas.UsedRows(), 62);

    // Clearing forgets every key and takes a new size, so 100 + 2 columns now fit.
    atlas.Clear(128);
    EXPECT_EQ(atlas.Find({AtlasKey::Kind::Sprite, {1}}), nullptr);
    EXPECT_EQ(atlas.UsedRows(), 0);
    const AtlasRegion* wide = atlas.Add({AtlasKey::Kind::Sprite, {0}}, Bitmap(100, 10));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->x, 1);
    EXPECT_EQ(wide->y, 1);
}

}  // namespace
}  // namespace engine
