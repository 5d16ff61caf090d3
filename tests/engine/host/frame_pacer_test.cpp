#include "engine/host/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The frames in ten seconds, when each takes two milliseconds and then waits for the display.
int CountFrames(int targetRate, double displayRate, double stallSeconds = 0) {
    FramePacer pacer;
    int frames = 0;
    for (double now = 1000; now < 1010; ++frames) {
        now += pacer.Delay(now, targetRate) + 0.002 + (frames == 10 ? stallSeconds : 0);
        now = std::ceil(now * displayRate) / displayRate;
    }
    return frames;
}

TEST(FramePacerTest, HoldsTheTargetRateOnAnyDisplayAndMakesUpForNoStall) {
    for (const double display : {60.0, 75.0, 144.0, 1e6}) {
        EXPECT_NEAR(CountFrames(60, display), 600, 2) << display;
        EXPECT_NEAR(CountFrames(45, display), 450, 2) << display;
    }
    EXPECT_NEAR(CountFrames(60, 144, 5), 300, 2);
}

}  // namespace
}  // namespace engine
