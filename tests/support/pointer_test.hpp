/*
 * Queues one input at a time and steps the run after each, so that press, moves and release land
 * in separate frames: a drag over 3 frames takes 5.
 */
#pragma once

#include "engine/platform/input.hpp"
#include "support/engine_test.hpp"

namespace engine {

/// A run with a player's hand. Every action takes the frames that it needs.
class PointerTest : public EngineTest {
protected:
    static void Down(Vec2 point) {
        Service<Input>().QueuePress(point);
        Step();
    }
    // Moves in equal parts from where the pointer is now: with 4 frames the first stops a quarter
    // of the way, the last on the point.
    static void MoveTo(Vec2 point, int frames = 1) {
        const Vec2 from = Service<Input>().Pointer();
        for (int i = 1; i <= frames; ++i) {
            Service<Input>().QueueMove(Lerp(from, point, static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
    }
    static void Up() {
        Service<Input>().QueueRelease();
        Step();
    }
    static void Tap(Vec2 point) {
        Down(point);
        Up();
    }
    static void Drag(Vec2 from, Vec2 to, int frames) {
        Down(from);
        MoveTo(to, frames);
        Up();
    }
    static void Press(Key key) {
        Service<Input>().QueueKey(key);
        Step();
    }
};

}  // namespace engine
