#include "engine/scene/world.hpp"
#include "scenarios/puzzle_scenario.hpp"
#include "screens/hud/main_ui.hpp"

#include <malloc.h>

using namespace engine;

namespace playtest {
namespace {

class LongRun : public PuzzleScenario {
protected:
    /// What the program holds on the heap, in bytes.
    static std::size_t LiveHeap() {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    }

    static std::size_t Objects() { return Service<World>().ObjectCount(); }

    void PlayOn() {
        Hand().Place(ItemAt(0), 0, 0);
        Hand().Place(ItemAt(1), 0, 1);
        WaitUntil([] { return !Find<MainUi>()->IsPlaying(); }, "the level to end");
        LeaveEndScreen();
        Hand().WaitUntilPlayable();
        // The driver keeps what left the game until it is asked for it.
        Game().TakeEvents();
    }
};

// Every level is the same one, so each begins with the objects of the one before; whatever a level leaves behind
// shows as growth.
TEST_F(LongRun, LevelAfterLevelLeavesTheObjectsAndTheHeapAsTheyWere) {
    constexpr int kWarmUpLevels = 3;
    constexpr int kLevels = 12;
    // The log that the test keeps grows by a kilobyte or so a level.
    constexpr std::size_t kHeapSlack = 128 * 1024;
    const std::string bar = Block(3, 1, 1);
    ProvideLevel("3_1_2", {bar, bar}, kWarmUpLevels + kLevels + 1);
    Play();
    for (int level = 0; level < kWarmUpLevels; ++level) PlayOn();
    const std::size_t objects = Objects();
    const std::size_t heap = LiveHeap();
    for (int level = 0; level < kLevels; ++level) PlayOn();
    EXPECT_EQ(Objects(), objects);
    EXPECT_LE(LiveHeap(), heap + kHeapSlack);
}

}  // namespace
}  // namespace playtest
