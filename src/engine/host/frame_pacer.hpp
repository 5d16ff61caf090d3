#pragma once

namespace engine {

/// Spaces frames at the target rate on a display of any speed. Game code counts some things in steps, so a fast
/// display must not bring more of them.
class FramePacer {
public:
    /// Seconds to sleep before the next frame, given the time now. A rate of 0 or less is not paced.
    double Delay(double now, int framesPerSecond);

private:
    double _due = 0;
};

}  // namespace engine
