#include "engine/core/frame_loop.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

void FrameLoop::Add(Phase phase, Callback step) { _phases[static_cast<std::size_t>(phase)].push_back(std::move(step)); }

void FrameLoop::Step(double seconds) {
    Service<Clock>().Advance(seconds);
    for (std::vector<Callback>& steps : _phases) {
        // By index, because a step may make a service that joins this very phase.
        for (std::size_t i = 0; i < steps.size(); ++i) Guarded("the frame", Callback(steps[i]));
        std::erase_if(steps, [](const Callback& step) { return !step; });
    }
}

}  // namespace engine
