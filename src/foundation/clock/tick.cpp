/*
 * Runs the puzzle's callbacks, timers and tweens from lists held in one shared State. Add and
 * remove calls only edit those lists, and the passes do the calling. Update refreshes the real
 * delta first, then runs update callbacks, timers and tweens in that order, so a timer added by an
 * update callback is already looked at in the same pass. Each timer or tween keeps the clock it
 * was started on, real or scaled, and is measured on that one throughout.
 */
#include "foundation/clock/tick.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/runtime.hpp"
#include "foundation/clock/array_dictionary.hpp"

#include <stdexcept>

using namespace engine;

namespace Tick {
namespace {

struct CallBackData {
    int id;
    Callback fun;
    float interval;
    unsigned repeat;
    TimeKind clock;
    // When it last fired, or when it was added if it hasn't yet.
    double lastTime;
    unsigned curRepeat = 0;
};

struct TweenFloatData {
    int tweenID;
    float from;
    float to;
    float duration;
    Delegate<void(float)> onUpdate;
    Callback onComplete;
    float interval;
    TimeKind clock;
    double startTime;
    // The last value that passed the interval test, at first `from`.
    float lastValue;
};

struct State {
    ArrayDictionary<Callback> updateTree;
    ArrayDictionary<Callback> lateUpdateTree;
    ArrayDictionary<Callback> fixUpdateTree;
    ArrayDictionary<std::shared_ptr<CallBackData>> timers;
    ArrayDictionary<std::shared_ptr<TweenFloatData>> tweens;
    // Timer ids count from 0 and tween ids from 1. They are separate series, so an id means
    // nothing to the other kind's remove function.
    int nextTimerId = 0;
    int lastTweenId = 0;
    double lastPassTime = 0;
    float realDeltaTime = 0;
    float reciprocalTimeScale = 1;
};

TimeKind ClockOf(bool ignoreTimeScale) { return ignoreTimeScale ? TimeKind::Real : TimeKind::Scaled; }

void RunAll(ArrayDictionary<Callback>& callbacks) {
    callbacks.RemoveIf([](const Callback& callback) { return !callback; });
    // Callbacks may add or remove entries while this runs. One added now waits for the next pass,
    // and one removed now is still in the copy being walked.
    for (const Callback& callback : callbacks.ToArray()) callback();
}

void RunTimers(State& state, const Clock& clock) {
    state.timers.RemoveIf([](const auto& timer) { return !timer->fun; });
    for (const auto& timer : state.timers.ToArray()) {
        if (!clock.HasReached(timer->lastTime + timer->interval, timer->clock)) continue;
        // Counts from now and not from the due time, so late calls are not made up. With an
        // interval of 1, a timer that fires at 1.3 is next due at 2.3.
        timer->lastTime = clock.Now(timer->clock);
        // The count is raised before the test, so a repeat of 3 ends at the third call and a
        // repeat of 0 isn't matched by the first. Removal comes before the call, so the callback
        // finds a finished timer already gone; the copied pointer keeps it alive meanwhile.
        if (++timer->curRepeat == timer->repeat) state.timers.Remove(timer);
        timer->fun();
    }
}

void RunTweens(State& state, const Clock& clock) {
    for (const auto& tween : state.tweens.ToArray()) {
        // Tested first, so a duration of 0 ends here and never reaches the division below. The
        // exact end value is reported whatever the interval.
        if (clock.HasReached(tween->startTime + tween->duration, tween->clock)) {
            tween->onUpdate(tween->to);
            tween->onComplete();
            state.tweens.Remove(tween);
            continue;
        }
        const auto elapsed = static_cast<float>(clock.Now(tween->clock) - tween->startTime);
        // From 10 to 20 over 2 seconds, 0.5 seconds in, gives 10 + 0.25 * 10 = 12.5.
        const float value = tween->from + elapsed / tween->duration * (tween->to - tween->from);
        // With an interval of 1 and a last value of 10, 10.6 is held back and 11.2 is reported.
        if (tween->interval == 0 || value - tween->lastValue >= tween->interval) {
            tween->lastValue = value;
            tween->onUpdate(value);
        }
    }
}

}  // namespace

void AddUpdate(Callback callback) { Service<State>().updateTree.Add(std::move(callback)); }
void AddLateUpdate(Callback callback) { Service<State>().lateUpdateTree.Add(std::move(callback)); }
void AddFixUpdate(Callback callback) { Service<State>().fixUpdateTree.Add(std::move(callback)); }
void RemoveUpdate(const Callback& callback) { Service<State>().updateTree.Remove(callback); }
void RemoveLateUpdate(const Callback& callback) { Service<State>().lateUpdateTree.Remove(callback); }
void RemoveFixUpdate(const Callback& callback) { Service<State>().fixUpdateTree.Remove(callback); }

void Update() {
    auto& state = Service<State>();
    const auto& clock = Service<Clock>();
    // Worked out before any callback runs, so they all read this pass's value.
    state.realDeltaTime = static_cast<float>(clock.RealTime() - state.lastPassTime);
    state.lastPassTime = clock.RealTime();
    RunAll(state.updateTree);
    RunTimers(state, clock);
    RunTweens(state, clock);
}

void LateUpdate() { RunAll(Service<State>().lateUpdateTree); }

void FixUpdate() { RunAll(Service<State>().fixUpdateTree); }

int AddCallback(Callback callback, float interval, unsigned repeat, bool ignoreTimeScale) {
    auto& state = Service<State>();
    const TimeKind clock = ClockOf(ignoreTimeScale);
    const int id = state.nextTimerId++;
    // The start is read from the same clock that RunTimers will check, since real and scaled times
    // can't be compared.
    state.timers.Add(std::make_shared<CallBackData>(
        CallBackData{id, std::move(callback), interval, repeat, clock, Service<Clock>().Now(clock)}));
    return id;
}

void RemoveCallback(const Callback& callback) {
    Service<State>().timers.RemoveIf([&](const auto& timer) { return timer->fun == callback; });
}

void RemoveCallback(int id) {
    // An unknown or finished id matches nothing and is harmless.
    Service<State>().timers.RemoveIf([id](const auto& timer) { return timer->id == id; });
}

int StartTweenFloat(float from, float to, float duration, Delegate<void(float)> onUpdate, Callback onComplete,
                    float interval, bool ignoreTimeScale) {
    auto& state = Service<State>();
    const TimeKind clock = ClockOf(ignoreTimeScale);
    const int id = ++state.lastTweenId;
    state.tweens.Add(std::make_shared<TweenFloatData>(TweenFloatData{id, from, to, duration, std::move(onUpdate),
                                                                     std::move(onComplete), interval, clock,
                                                                     Service<Clock>().Now(clock), from}));
    return id;
}

void KillTweenFloat(int tweenId) {
    Service<State>().tweens.RemoveIf([tweenId](const auto& tween) { return tween->tweenID == tweenId; });
}

float timeScale() { return Service<Clock>().TimeScale(); }

void SetTimeScale(float scale) {
    // Refused before anything changes, because the reciprocal would divide by 0. A scale of 0.5
    // stores 2.
    if (scale == 0) throw std::invalid_argument("不能set upfor0");
    Service<Clock>().SetTimeScale(scale);
    Service<State>().reciprocalTimeScale = 1 / scale;
}

float reciprocalTimeScale() { return Service<State>().reciprocalTimeScale; }

float realTime() { return static_cast<float>(Service<Clock>().RealTime()); }

float realDeltaTime() { return Service<State>().realDeltaTime; }

float fixDeltaTime() { return static_cast<float>(FrameLoop::kDefaultStep); }

}  // namespace Tick
