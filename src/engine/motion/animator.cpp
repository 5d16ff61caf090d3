/*
 * Steps running animators and turns the tracks of their current state into values that property
 * bindings write to objects. Enabling puts an animator in a shared roster, which the service walks
 * in the animation phase, and again in the layout phase for those not sampled yet. A step follows
 * transitions, moves time on, perhaps enters the next state, and then samples. State changes go
 * through the pointer form of Enter, which resets time and begins the fade.
 */
#include "engine/motion/animator.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

/// The service that steps the running animators.
class Animators : public Tracked {
public:
    Animators() {
        Service<FrameLoop>().Add(Phase::Animation, {this, &Animators::Step});
        Service<FrameLoop>().Add(Phase::Layout, {this, &Animators::SampleLatecomers});
    }

    Roster<Animator> running;

private:
    void Step() {
        const Clock& clock = Service<Clock>();
        ForEach([&](Animator& animator) { animator.Step(animator.unscaled ? clock.RealDelta() : clock.Delta()); });
    }

    /// One that began after the animation step, as in a new scene, must not be drawn at rest for a frame.
    void SampleLatecomers() {
        ForEach([](Animator& animator) {
            if (!animator._sampled) animator.Sample();
        });
    }

    void ForEach(FunctionRef<void(Animator&)> visit) const {
        // A visit may enable or disable animators, so the walk is over a snapshot, and those that
        // have died or stopped meanwhile are passed over. One whose visit fails is switched off,
        // and the rest still run.
        for (const Handle<Animator>& animator : running.Snapshot()) {
            if (!animator || !animator->IsRunning()) continue;
            if (!Guarded("an animator", [&] { visit(*animator); })) animator->SetEnabled(false);
        }
    }
};

DESCRIBE(engine::Animator) {
    FIELDS(animation, start, speed, unscaled, rate);
    STATE(_stateName, _flags);
    OPERATIONS(SetTrigger);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(state, 0);
    if (HasState(state)) _time = normalizedTime * _state->length;
}

void Animator::SetTrigger(const std::string& name) {
    if (!animation || std::ranges::count(animation->transitions, name, &AnimationTransition::trigger) == 0) {
        Log::Error("{} has no trigger \"{}\"", Path(), name);
        return;
    }
    // Asking twice before a step counts once, and moves the name to the end of the order in which
    // Step follows them.
    std::erase(_triggers, name);
    _triggers.push_back(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    std::erase(_flags, name);
    if (value) _flags.push_back(name);
}

bool Animator::GetBool(std::string_view name) const { return std::ranges::find(_flags, name) != _flags.end(); }

float Animator::Length(std::string_view state) const {
    return HasState(state) ? animation->FindState(state)->length : 0;
}

float Animator::NormalizedTime() const {
    constexpr double kInstant = 1e-4;  // a state without length is over after any step
    return _state != nullptr ? static_cast<float>(_time / std::max<double>(_state->length, kInstant)) : 0;
}

void Animator::Sample() {
    _sampled = true;
    if (_bindings.empty()) _bindings = Bind();
    // The share of the way from the old pose to the new: 0.1 s into a fade of 0.2 s gives 0.5.
    // Without a fade it is 1.
    const float blend = _fadeSeconds > 0 ? Evaluate(Ease::InOutSine, _faded / _fadeSeconds) : 1;
    for (PropertyBinding& binding : _bindings) {
        const std::optional<Vec4> value = ValueOf(binding);
        // A property that the new state leaves alone still fades back to neutral, and is released
        // once the fade is over.
        if (value || blend < 1) {
            binding.Show(value.value_or(binding.Neutral()), blend);
        } else {
            binding.Release();
        }
    }
}

void Animator::OnLoaded() {
    Bind();  // only to refuse a wrong name while the file is known
    if (!start.empty() && !HasState(start)) throw JsonError(fmt::format("there is no state \"{}\"", start));
}

void Animator::OnEnable() {
    Service<Animators>().running.Add(this);
    if (_state == nullptr && animation) Enter(animation->FindState(start.empty() ? animation->start : start), 0);
}

void Animator::OnDisable() {
    Service<Animators>().running.Remove(this);
    // Without a state, the next enabling enters the start state again. Nothing is released here,
    // so the last pose stays.
    Enter(nullptr, 0);
}

std::vector<PropertyBinding> Animator::Bind() const {
    if (!animation) return {};
    try {
        return PropertyBinding::BindAll(GetObject(), *animation);
    } catch (const JsonError& error) {
        throw JsonError(
            fmt::format("{}: {}", animation->address.empty() ? "animation" : animation->address, error.what()));
    }
}

void Animator::Enter(std::string_view state, float fadeSeconds) {
    if (HasState(state)) {
        Enter(animation->FindState(state), fadeSeconds);
    } else {
        Log::Error("{} has no state \"{}\"", Path(), state);
    }
}

// Null stands for no state. Clearing _sampled lets the first moment show without waiting for the
// rate's beat, and each binding keeps the value on show as the point to fade from.
void Animator::Enter(const AnimationState* state, float fadeSeconds) {
    _state = state;
    _stateName = state != nullptr ? state->name : "";
    _time = 0;
    _fadeSeconds = fadeSeconds;
    _faded = 0;
    _sampled = false;
    for (PropertyBinding& binding : _bindings) binding.BeginFade();
}

void Animator::Step(float seconds) {
    if (!animation) return;
    for (const std::string& trigger : std::exchange(_triggers, {})) FollowTransition(trigger);
    FollowTransition({});
    _time += seconds * speed;
    // Speed is left out, so a fade takes its full seconds even in a slowed or reversed state.
    _faded += seconds;
    if (_state != nullptr && !_state->next.empty() && _time >= _state->length) {
        Sample();  // the fade starts from the state's last pose
        // Sampling can switch objects off, and OnDisable clears _state, so it is tested anew.
        const AnimationState* next = _state != nullptr ? animation->FindState(_state->next) : nullptr;
        if (next != nullptr) Enter(next, next->fade);
    }
    // Time has already moved on; only the showing waits for the beat.
    if (rate > 0 && _sampled && !Service<Clock>().Beats(rate)) return;
    Sample();
}

// The first open transition in the animation's order wins, and an empty from fits whatever state
// is current. An untriggered transition to the current state does nothing; otherwise a state that
// does not loop would start over at every step.
void Animator::FollowTransition(std::string_view trigger) {
    const auto isOpen = [&](const AnimationTransition& way) {
        return way.trigger == trigger && (way.from.empty() || way.from == _stateName) &&
               (way.when.empty() || GetBool(way.when)) && (way.unless.empty() || !GetBool(way.unless));
    };
    const auto way = std::ranges::find_if(animation->transitions, isOpen);
    if (way == animation->transitions.end()) return;
    const AnimationState* state = animation->FindState(way->to);
    // A gesture is made again when asked for again, but a walk goes on without a stumble.
    if (state != _state || (!state->loop && !trigger.empty())) Enter(state, state->fade);
}

std::optional<Vec4> Animator::ValueOf(PropertyBinding& binding) const {
    std::optional<Vec4> value;
    if (_state == nullptr) return value;
    for (const AnimationTrack& track : _state->tracks) {
        if (track.property != binding.Property()) continue;
        // Taking comes first, because Neutral may hand out the rest value that Take reads. Further
        // tracks of the same property build on the result so far.
        binding.Take();
        value = track.Over(value.value_or(binding.Neutral()), TimeInState(), _state->length);
    }
    return value;
}

float Animator::TimeInState() const {
    const double length = _state->length;
    // Rounding down also serves time that runs backwards: -0.5 s in a 2 s loop becomes -0.5 + 2 =
    // 1.5.
    if (_state->loop) return static_cast<float>(_time - std::floor(_time / length) * length);
    return static_cast<float>(std::clamp(_time, 0.0, std::max(length, 0.0)));
}

}  // namespace engine
