/*
 * Maps elapsed time to a loop and a progress, and drives the tweens once a frame. `Step` advances
 * those without a parent; `Seek` starts a tween on its first moment past the delay and hands the
 * rest to `Show`, which eases and applies it. A starting tween takes its channels from earlier
 * ones through `YieldTo`. Killed tweens stay in the list until the end of the step.
 */
#include "engine/motion/tween_state.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

#include <algorithm>

namespace engine {
namespace {

/// Thirty sixtieths of a second must be half a second, however they were rounded.
constexpr double kTolerance = 1e-5;

void Notify(const Callback& callback) {
    if (callback) Guarded("a tween's callback", callback);
}

}  // namespace

// An endless tween counts the runs up to the current one: with `_loop` at 2 that is 3.
int TweenState::Runs() const { return loops < 0 ? _loop + 1 : std::max(loops, 1); }

double TweenState::Length() const { return delay + duration * Runs(); }

void TweenState::Seek(double time) {
    _elapsed = time;
    if (time + kTolerance < delay) return Rewind();
    // With a duration of 0 this is true once the delay is over, even for negative `loops`, so the
    // division below is not reached.
    const bool atEnd = !IsEndless() && time + kTolerance >= Length();
    // A child of a sequence outlives its end; this keeps it from completing again while time stays
    // there.
    if (atEnd && _finished) return;
    if (!_begun && !Start()) return;

    const double runs = atEnd ? Runs() : std::max(time - delay, 0.0) / duration;
    // The end belongs to the last run. For 3 runs of 2 seconds, 6 seconds give loop 2 at 1, where
    // the division would give loop 3 at 0.
    const int loop = atEnd ? Runs() - 1 : static_cast<int>(runs);
    _shown = true;
    _finished = atEnd;
    Show(loop, static_cast<float>(runs - loop));
    if (IsActive()) Notify(onUpdate);
    if (!atEnd || !IsActive()) return;
    // A sequence may seek back, so its children are left alive.
    if (parent == nullptr) Kill();
    Notify(onComplete);
}

void TweenState::Complete() {
    // Fixes an endless tween at its current run, which gives `Seek` an end to reach.
    loops = Runs();
    Seek(Length());
}

void TweenState::YieldTo(const TweenState& later) {
    const bool competes = _begun && target == later.target && _property == later._property;
    if (!competes || (_channels & later._channels) == 0 || !IsActive() || &Root() == &later.Root()) return;
    if (later._returnsToStart) {
        if (IsEndless()) return;  // it is written over for the moment, and then goes on
        // The later tween reads its start after this, so it will return to the final value and not
        // to one halfway.
        if (!_finished) Show(Runs() - 1, 1);
    }
    _channels &= ~later._channels;
}

bool TweenState::Start() {
    // Set before the callback, so a seek from inside it does not start the tween again.
    _begun = true;
    Notify(onStart);
    if (!IsActive()) return false;
    const auto begin = [this] {
        const auto& others = Service<TweenRunner>().All();
        // By index, because a setter that runs here may add tweens.
        for (std::size_t i = 0; _channels != 0 && i < others.size(); ++i) others[i]->YieldTo(*this);
        Begin();
    };
    if (!Guarded("a tween", begin)) Kill();
    return IsActive();
}

void TweenState::Show(int loop, float time) {
    // Odd runs go backwards: 0.25 becomes 0.75, and two runs end at the start.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) time = 1 - time;
    float progress = easeCurve.IsEmpty() ? Evaluate(ease, time) : easeCurve.At(time * easeCurve.End()).x;
    if (time >= 1) progress = 1;
    if (loopType == LoopType::Incremental) progress += static_cast<float>(loop);
    const auto show = [&] {
        // Catches up on the loops that a long frame skipped; going back calls no `NextLoop`.
        for (; _loop < loop; ++_loop) NextLoop();
        _loop = loop;
        Apply(progress);
    };
    // One that throws would throw again in every frame.
    if (!Guarded("a tween", show)) Kill();
}

void TweenState::Rewind() {
    if (_shown) Show(0, 0);
    _shown = false;
    _finished = false;
}

TweenRunner::TweenRunner() { Service<FrameLoop>().Add(Phase::Tweens, {this, &TweenRunner::Step}); }

Tween TweenRunner::Add(std::unique_ptr<TweenState> tween) { return Tween(*_tweens.emplace_back(std::move(tween))); }

void TweenRunner::Step() {
    const Clock& clock = Service<Clock>();
    const auto isDriven = [](const TweenState& tween) {
        return tween.IsActive() && tween.parent == nullptr && !tween.paused;
    };
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (isDriven(tween)) tween.Advance(tween.unscaled ? clock.RealDelta() : clock.Delta());
    }
    // What the callbacks started waits for the next frame, unless it takes no time at all.
    for (std::size_t i = count, end = _tweens.size(); i < end; ++i) {
        if (isDriven(*_tweens[i]) && _tweens[i]->Length() == 0) _tweens[i]->Advance(0);
    }
    for (const auto& tween : _tweens) {
        if (!tween->target.IsAlive()) tween->Kill();
    }
    // Erasing earlier would shift the indexes above and could free a tween inside its own
    // callback.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace engine
