#include "engine/ui/paint/painter.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

/// Keeps the atlas as a texture would, and notes the red of the texel in the middle of each quad.
class SamplingDevice final : public PaintDevice {
public:
    void Draw(const std::vector<PaintVertex>& vertices, std::span<const std::uint32_t>, Atlas& atlas) override {
        if (_texture.width != atlas.Size()) _texture = Bitmap(atlas.Size(), atlas.Size());
        for (const auto& [left, bottom, bitmap] : atlas.TakeUploads()) {
            for (int y = 0; y < bitmap.height; ++y)
                std::copy_n(&bitmap.At(0, y), bitmap.width, &_texture.At(left, bottom + y));
        }
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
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
        EXPECT_EQ(std::exchange(device.sampled, {}), expected);
    }

    SamplingDevice device;
    /// Room for 16 pictures, and 64 once it has grown.
    Painter painter{device, 64};
    int rasterised = 0;
};

TEST_F(PainterTest, AFullAtlasGrowsAndNeverShowsTheWrongPicture) {
    for (int frame = 0; frame < 3; ++frame) PaintFrame(20);
    rasterised = 0;
    PaintFrame(20);
    EXPECT_EQ(rasterised, 0);

    PaintFrame(200);
    PaintFrame(200);
}

TEST_F(PainterTest, AScaleTweenRasterisesForAFewSizesOnly) {
    std::vector<float> densities;
    for (int step = 1; step <= 120; ++step) {
        Begin(static_cast<float>(step) / 100);
        if (densities.empty() || densities.back() != painter.Density()) densities.push_back(painter.Density());
    }
    EXPECT_EQ(densities, (std::vector{0.25F, 0.5F, 1.0F}));
    Begin(3);
    EXPECT_GE(painter.Density(), 3);
}

}  // namespace
}  // namespace engine
