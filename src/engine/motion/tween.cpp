/*
 * Passes what a Tween handle is told on to the TweenState behind it. The handle's methods go
 * through `State`, which gives null once the tween has ended, so a late call changes nothing. The
 * functions that kill or look up tweens by target or id walk the runner's whole list instead.
 */
#include "engine/motion/tween.hpp"

#include "engine/core/runtime.hpp"
#include "engine/motion/tween_state.hpp"

#include <algorithm>

namespace engine {
namespace {

// Writes nothing itself and names no property to compete for. The function must not be empty,
// since calling an empty `std::function` throws.
class ProgressTween : public TweenState {
public:
    ProgressTween(Lifetime target, float seconds, std::function<void(float)> apply)
        : TweenState(target, seconds), _apply(std::move(apply)) {}

private:
    void Apply(float progress) override { _apply(progress); }

    std::function<void(float)> _apply;
};

}  // namespace

Tween::Tween(TweenState& state) : _state(&state), _life(state.Life()) {}

TweenState* Tween::State() const { return IsActive() ? _state : nullptr; }

// The lifetime comes first: once it is over, `_state` may point to nothing and must not be read.
bool Tween::IsActive() const { return _life.IsAlive() && _state->IsActive(); }

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = State()) state->ease = ease;
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (TweenState* state = State()) state->easeCurve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = State()) state->delay = std::max(seconds, 0.0F);
    return *this;
}

// A sequence reads a tween's length once, in `Timeline::Insert`, so loops set after that do not
// move the sequence's end.
Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenState* state = State()) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative() const {
    // PropertyTween reads this when it begins, so it must be set before then; RotationTween reads
    // it at every step.
    if (TweenState* state = State()) state->relative = true;
    return *this;
}

Tween Tween::SetSnapping() const {
    if (TweenState* state = State()) state->snapping = true;
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (TweenState* state = State()) state->unscaled = true;
    return *this;
}

Tween Tween::SetId(std::string_view id) const {
    if (TweenState* state = State()) state->id = id;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (TweenState* state = State()) state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (TweenState* state = State()) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (TweenState* state = State()) state->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (TweenState* state = State()) state->paused = true;
}

void Tween::Resume() const {
    if (TweenState* state = State()) state->paused = false;
}

void Tween::Kill() const {
    // The call is virtual: killing a sequence kills the tweens on it too.
    if (TweenState* state = State()) state->Kill();
}

void Tween::Complete() const {
    if (TweenState* state = State()) state->Complete();
}

void KillTweens(const Tracked& target) {
    for (const auto& tween : Service<TweenRunner>().All()) {
        // The loop is walking the runner's own list, so `Kill` must not remove anything from it.
        if (tween->target == target.Life()) tween->Kill();
    }
}

void KillTweensWithId(std::string_view id) {
    for (const auto& tween : Service<TweenRunner>().All()) {
        // An empty id matches nothing; otherwise it would kill every tween without a name.
        if (!id.empty() && tween->id == id) tween->Kill();
    }
}

bool IsTweening(const Tracked& target) {
    // Being in the list is not enough: a tween that has ended does not count.
    return std::ranges::any_of(Service<TweenRunner>().All(),
                               [&](const auto& tween) { return tween->target == target.Life() && tween->IsActive(); });
}

Tween TweenProgress(const Tracked& target, float seconds, std::function<void(float)> apply) {
    return Service<TweenRunner>().Add(std::make_unique<ProgressTween>(target.Life(), seconds, std::move(apply)));
}

}  // namespace engine
