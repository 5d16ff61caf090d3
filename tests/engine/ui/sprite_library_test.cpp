/*
 * Loads SVG files with differently written root tags and checks the size each sprite reports.
 */
#include "engine/ui/sprite_library.hpp"

#include "support/engine_test.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

class SpriteLibraryTest : public EngineTest {};

TEST_F(SpriteLibraryTest, ASpriteHasTheSizeItsFileGives) {
    // Closes the root tag and adds a shape with its own width and height, which must not be
    // mistaken for the sprite's.
    constexpr const char* kDrawing = R"(><rect width="4" height="2" stroke-width="3"/></svg>)";
    const struct {
        const char* root;
        Vec2 size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="32" viewBox="0 0 24 16")", {48, 32}},
        {R"(<svg viewBox="0 0 8 8" height='20px' width='10px')", {10, 20}},
        {R"(<svg stroke-width="9" width="12.5" height="7")", {13, 7}},
        // Left to the rasteriser.
        {R"(<svg viewBox="0 0 30 12")", {30, 12}},
        {R"(<svg width="1in" height="0.5in")", {96, 48}},
    };
    int file = 0;
    for (const auto& [root, size] : cases) {
        SCOPED_TRACE(root);
        // A fresh address for each case keeps one drawing from answering for another.
        const std::string address = "Assets/sprite" + std::to_string(file++) + ".svg";
        Provide(address, std::string(root) + kDrawing);
        EXPECT_EQ(Service<SpriteLibrary>().Load(Sprite(address)).size, size);
    }
}

}  // namespace
}  // namespace engine
