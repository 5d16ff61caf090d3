/*
 * Builds each timed wait as a test of the clock that asks for both a later frame and the end time.
 */
#include "engine/core/wait.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"

namespace engine {
namespace {

Wait For(double seconds, TimeKind kind) {
    const Clock& clock = Service<Clock>();
    // Both are taken at the call, so time counts from there and not from the first test.
    return {[&clock, kind, frame = clock.Frame(), end = clock.Now(kind) + seconds] {
        return clock.Frame() > frame && clock.HasReached(end, kind);
    }};
}

}  // namespace

Wait NextFrame() { return For(0, TimeKind::Real); }
Wait Seconds(double scaledSeconds) { return For(scaledSeconds, TimeKind::Scaled); }
Wait RealSeconds(double seconds) { return For(seconds, TimeKind::Real); }

}  // namespace engine
