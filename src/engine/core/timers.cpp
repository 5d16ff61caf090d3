/*
 * Keeps delayed calls in a list that Step walks in the frame loop's Routines phase. Cancelling
 * only empties a callback, and Step erases the entry at its end, so callbacks may cancel or add
 * calls during the walk.
 */
#include "engine/core/timers.hpp"

#include "engine/core/frame_loop.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

#include <utility>
#include <vector>

namespace engine {

Timers::Timers() { Service<FrameLoop>().Add(Phase::Routines, {this, &Timers::Step}); }

void Timers::After(Wait wait, Callback callback) { _timers.push_back({std::move(wait), std::move(callback)}); }

void Timers::Cancel(const Callback& callback) {
    for (Timer& timer : _timers) {
        if (timer.callback == callback) timer.callback = nullptr;
    }
}

void Timers::CancelAll(const Tracked& target) {
    for (Timer& timer : _timers) {
        if (timer.callback.Life() == target.Life()) timer.callback = nullptr;
    }
}

void Timers::Step() {
    // Calls added during this step wait for the next one.
    const std::size_t count = _timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_timers[i].callback) continue;
        const bool succeeded = Guarded("a delayed call", [&] {
            if (_timers[i].wait.isOver()) std::exchange(_timers[i].callback, nullptr)();
        });
        // A wait that throws would otherwise be asked again, and fail again, at every step.
        if (!succeeded) _timers[i].callback = nullptr;
    }
    std::erase_if(_timers, [](const Timer& timer) { return !timer.callback; });
}

}  // namespace engine
