#include "engine/host/frame_pacer.hpp"

#include <algorithm>

namespace engine {

double FramePacer::Delay(double now, int framesPerSecond) {
    if (framesPerSecond <= 0) return 0;
    const double period = 1.0 / framesPerSecond;
    // Counting from when the last frame was due, not from when it came, keeps oversleeping from adding up. Time lost
    // in a stall is let go: a burst of frames to make up for it would only be a second hitch.
    _due = std::max(_due + period, now - period / 2);
    return std::max(0.0, _due - now);
}

}  // namespace engine
