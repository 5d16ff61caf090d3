/*
 * Runs the painter against a device that keeps its texture in memory, so the tests can see which
 * atlas picture each quad would really show. Begin opens a frame and a canvas and places an object
 * at a given scale; drawing, density and piece checks all build on it. Pictures carry their number
 * as their red value, which makes a misplaced or overwritten one visible.
 */
#include "engine/ui/paint/painter.hpp"

#include "engine/render/renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

/// Keeps the atlas as a texture would, and notes the red of the texel in the middle of each quad.
class SamplingDevice final : public PaintDevice {
public:
    void Draw(const std::vector<PaintVertex>& vertices, std::span<const std::uint32_t>, Atlas& atlas) override {
        // A new size starts from a blank texture, so the atlas has to upload again whatever is
        // still to be drawn from it.
        if (_texture.width != atlas.Size()) _texture = Bitmap(atlas.Size(), atlas.Size());
        for (const auto& [left, bottom, bitmap] : atlas.TakeUploads()) {
            for (int y = 0; y < bitmap.height; ++y)
                std::copy_n(&bitmap.At(0, y), bitmap.width, &_texture.At(left, bottom + y));
        }
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            // Vertices i and i + 2 are opposite corners, so half their sum is the middle. With a
            // 64 atlas, corners at 1/64 and 15/64 give 16/64 * 32 = texel 8.
            const glm::ivec2 middle = (vertices[i].uv + vertices[i + 2].uv) * (static_cast<float>(atlas.Size()) / 2);
            sampled.push_back(_texture.At(middle.x, middle.y).r);
        }
    }
    void Blur(float) override {}
    void DrawPreview(const Preview&, const std::optional<Rect>&) override {}

    std::vector<int> sampled;

private:
    Bitmap _texture;
};

class PainterTest : public testing::Test {
protected:
    void Begin(float scale = 1) {
        painter.BeginFrame({1080, 1920});
        painter.BeginCanvas(Compose({}, kNoRotation, {2.0F / 1080, 2.0F / 1920, 1}), 1);
        ASSERT_TRUE(painter.Place({Compose({}, kNoRotation, Vec3(scale))}));
    }

    /// Paints pictures that each have their number as their colour, and expects to see them all.
    void PaintFrame(int pictures) {
        Begin();
        std::vector<int> expected;
        for (int i = 0; i < pictures; ++i) {
            // The callback runs when the painter needs the pixels, so rasterised counts the
            // pictures it had to make anew. The number is stored in 8 bits, so a frame can tell at
            // most 256 pictures apart.
            const AtlasRegion picture = painter.Picture({AtlasKey::Kind::Sprite, {i}}, [&] {
                ++rasterised;
                Bitmap bitmap(14, 14);
                std::ranges::fill(bitmap.texels, Texel{static_cast<std::uint8_t>(i)});
                return bitmap;
            });
            painter.Draw({{0, 0}, {14, 14}}, picture, Color());
            expected.push_back(i);
        }
        painter.Flush();
        // The samples may come from several Draw calls, as the painter can flush midway. Emptying
        // them here keeps frames apart.
        EXPECT_EQ(std::exchange(device.sampled, {}), expected);
    }

    // Declared before the painter, which is built with it, so that it is constructed first and
    // destroyed last.
    SamplingDevice device;
    /// Room for 16 pictures, and 64 once it has grown.
    Painter painter{device, 64};
    int rasterised = 0;
};

TEST_F(PainterTest, AFullAtlasGrowsAndNeverShowsTheWrongPicture) {
    for (int frame = 0; frame < 3; ++frame) PaintFrame(20);
    rasterised = 0;
    // Twenty pictures outgrow the first 16 places but fit the 64 of the grown atlas, so a settled
    // frame makes none again.
    PaintFrame(20);
    EXPECT_EQ(rasterised, 0);

    PaintFrame(200);
    PaintFrame(200);
}

TEST_F(PainterTest, AScaleTweenRasterisesForAFewSizesOnly) {
    std::vector<float> densities;
    for (int step = 1; step <= 120; ++step) {
        Begin(static_cast<float>(step) / 100);
        // Notes a density where it differs from the last one, so flickering back to an earlier
        // step would lengthen the list.
        if (densities.empty() || densities.back() != painter.Density()) densities.push_back(painter.Density());
    }
    EXPECT_EQ(densities, (std::vector{0.25F, 0.5F, 1.0F}));
    Begin(3);
    EXPECT_GE(painter.Density(), 3);
}

// A preview is laid on whole pixels, so a bob of less than one redraws nothing until it reaches the next.
TEST_F(PainterTest, APreviewLooksAsItDidUntilItMovesOntoOtherPixels) {
    const auto piece = [&](float left) {
        Begin();
        painter.DrawPreview({{left, 100}, {left + 220, 320}}, {});
        std::vector<PaintedPiece> pieces = painter.TakePieces();
        EXPECT_EQ(pieces.size(), 1U);
        return pieces.at(0);
    };
    const PaintedPiece laid = piece(100);
    // These round to 100, and their right edges to 320; 99.4 and 100.6 below round to 99 and 101.
    for (const float nearly : {99.6F, 100.2F, 100.45F}) {
        const PaintedPiece same = piece(nearly);
        EXPECT_EQ(same.look, laid.look) << nearly;
        EXPECT_EQ(same.pixels, laid.pixels) << nearly;
    }
    for (const float moved : {99.4F, 100.6F, 101.0F}) {
        const PaintedPiece other = piece(moved);
        EXPECT_NE(other.look, laid.look) << moved;
        EXPECT_NE(other.pixels, laid.pixels) << moved;
    }
}

}  // namespace
}  // namespace engine
