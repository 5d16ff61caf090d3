/*
 * Resumes each live routine once a frame when its wait is over. Stopping only retires an entry;
 * Step frees it after the pass. A routine's exception is stored in its promise, then rethrown
 * under Guarded to be logged.
 */
#include "engine/core/routine.hpp"

#include "engine/core/frame_loop.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

bool Routine::Advance() {
    Wait& pending = _coroutine.promise().pending;
    if (pending.isOver && !pending.isOver()) return false;
    // Cleared before resuming, because the coroutine stores its next wait here as it suspends.
    pending = {};
    _coroutine.resume();
    return _coroutine.done();
}

void Routine::RethrowIfFailed() const {
    if (const std::exception_ptr& error = _coroutine.promise().error) std::rethrow_exception(error);
}

Routines::Routines() { Service<FrameLoop>().Add(Phase::Routines, {this, &Routines::Step}); }

RoutineHandle Routines::Start(const Tracked& owner, Routine routine) {
    // The list keeps this reference valid even if the first step starts more routines.
    RunningRoutine& running = _running.emplace_back(owner.Life(), std::move(routine));
    Advance(running);
    return RoutineHandle(&running);
}

void Routines::StopAll(const Tracked& owner) {
    for (RunningRoutine& running : _running) {
        if (running._owner == owner.Life()) running.Retire();
    }
}

void Routines::Advance(RunningRoutine& running) {
    if (!RoutineHandle(&running)) return;
    const bool succeeded = Guarded("a routine", [&] {
        if (!running._routine.Advance()) return;
        running.Retire();
        running._routine.RethrowIfFailed();
    });
    // This also covers a wait condition that throws, which would otherwise be tried and reported
    // again each frame.
    if (!succeeded) running.Retire();
}

void Routines::Step() {
    // Those started during the pass have had their first step already.
    auto next = _running.begin();
    for (std::size_t left = _running.size(); left > 0; --left) Advance(*next++);
    // A routine may stop itself, so frames are freed only here, where none is running.
    _running.remove_if([](RunningRoutine& running) { return !RoutineHandle(&running); });
}

}  // namespace engine
