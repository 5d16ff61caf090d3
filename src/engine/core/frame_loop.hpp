#pragma once

#include "engine/core/delegate.hpp"

#include <array>
#include <vector>

namespace engine {

/// The parts of a frame, in the order they run. Drawing follows them.
enum class Phase {
    Input,
    Replies,  ///< what arrived from outside the frame: HTTP replies, finished loads, the worker's results
    UiEvents,
    Start,
    Update,
    Routines,  ///< and delayed calls
    Tweens,
    Animation,  ///< animators and particles
    LateUpdate,
    Destruction,
    SceneSwitch,
    Layout,
    Commit,  ///< of the saves
};

/// Steps the run. A service joins a phase in its constructor, so a run pays only for what it uses.
class FrameLoop {
public:
    static constexpr double kDefaultStep = 1.0 / 60;

    void Add(Phase phase, Callback step);

    /// Advances the clock and runs one frame. An exception in a phase is logged and the frame goes on.
    void Step(double seconds = kDefaultStep);

private:
    std::array<std::vector<Callback>, static_cast<std::size_t>(Phase::Commit) + 1> _phases;
};

}  // namespace engine
