/*
 * Queues pointer, key and text events and checks how the input service deals them out to frames,
 * so that a burst within one frame loses nothing. Frames steps the engine and writes each frame's
 * pointer state as a line of text. The window test needs no engine and checks plain coordinate
 * mapping.
 */
#include "engine/platform/input.hpp"

#include "engine/platform/window.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    // What each of the next frames sees of the pointer.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> frames;
        for (int i = 0; i < count; ++i) {
            Step();
            frames.push_back(fmt::format("{}{}{}at {} by {}", input.Pressed() ? "pressed " : "",
                                         input.Held() ? "held " : "", input.Released() ? "released " : "",
                                         input.Pointer().x, input.PointerDelta().x));
        }
        return frames;
    }

    Input& input = Service<Input>();
};

TEST_F(InputTest, AWholeDragInsideOneFrameIsSpreadOverThree) {
    // The move to 5 is swallowed by the press at 10, which starts with no delta. Both drag moves
    // share the second frame, 30 - 10 = 20. The release gets a frame of its own, and the move to
    // 99 waits for the one after it.
    input.QueueMove({5, 0});
    input.QueuePress({10, 0});
    input.QueueMove({20, 0});
    input.QueueMove({30, 0});
    input.QueueRelease();
    input.QueueMove({99, 0});
    EXPECT_THAT(Frames(5), ElementsAre("pressed held at 10 by 0", "held at 30 by 20", "released at 30 by 0",
                                       "at 99 by 69", "at 99 by 0"));
}

TEST_F(InputTest, ADoubleTapLosesNeitherTapAndAStrayReleaseIsIgnored) {
    // With no press before it, this release must not even take up a frame.
    input.QueueRelease();
    for (const float x : {1.0F, 2.0F}) {
        input.QueuePress({x, 0});
        input.QueueRelease();
    }
    EXPECT_THAT(Frames(4), ElementsAre("pressed held at 1 by 0", "released at 1 by 0", "pressed held at 2 by 0",
                                       "released at 2 by 0"));
}

TEST_F(InputTest, KeysAndTextKeepTheirOrder) {
    input.QueueText("a");
    input.QueueText("b");
    input.QueueKey(Key::Backspace);
    input.QueueKey(Key::Backspace);
    // Text that came before a key goes first, and the key waits for the next frame. Two presses of
    // one key then need a frame each.
    Step();
    EXPECT_EQ(input.Text(), "ab");
    EXPECT_TRUE(input.Keys().empty());
    for (const bool pressed : {true, true, false}) {
        Step();
        EXPECT_EQ(input.KeyPressed(Key::Backspace), pressed);
        EXPECT_EQ(input.Text(), "");
    }
}

TEST(WindowTest, ThePointerMapsThroughTheBarsOfAnyWindow) {
    // The screen is 1080 by 1920 with y upwards, so a window of 540 by 960 doubles distances and
    // its top left is (0, 1920).
    EXPECT_EQ(WindowToScreen({0, 0}, 540, 960), Vec2(0, 1920));
    // The picture is 540 wide here, which leaves bars of (2000 - 540) / 2 = 730 at the sides.
    EXPECT_EQ(WindowToScreen({730, 960}, 2000, 960), Vec2(0, 0));
    EXPECT_EQ(WindowToScreen({270, 260}, 270, 1000), Vec2(1080, 1920));
    // A point outside the window is not clamped.
    EXPECT_EQ(WindowToScreen({-270, 480}, 540, 960), Vec2(-540, 960));
}

}  // namespace
}  // namespace engine
