#pragma once

#include "engine/motion/animation.hpp"
#include "engine/motion/property_binding.hpp"
#include "engine/scene/component.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plays an `Animation` on its object and the descendants that it names, one state at a time.
///
/// Each time it is enabled it enters the start state, unless a state was asked for meanwhile. What the current
/// state does not move goes back to rest and is left to the game. See docs/motion.md.
class Animator : public Component {
public:
    REFLECT(Animator, Component)

    /// Cuts to a state, at that share of its length. A name that the animation lacks is logged as an error.
    void Play(std::string_view state, float normalizedTime = 0);

    /// Taken up in the next animation step that it runs, and dropped there if no transition wants it.
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const;

    bool HasState(std::string_view state) const { return animation && animation->FindState(state) != nullptr; }
    /// In seconds; 0 when there is no such state.
    float Length(std::string_view state) const;
    /// Empty when it is in none.
    const std::string& CurrentState() const { return _stateName; }
    /// The share of the current state that has been played. It goes on counting past 1.
    float NormalizedTime() const;

    /// Shows the current moment now, rather than in the frame's animation step.
    void Sample();

    /// Set before it first plays.
    AnimationRef animation;
    /// Replaces the animation's own start state.
    std::string start;
    /// Negative plays backwards.
    float speed = 1;
    bool unscaled = false;
    /// Moments it shows a second, on the real clock's beat; 0: one every frame. A decoration that moves by less
    /// than a pixel a frame looks as smooth at a lower rate, and its part of the screen is drawn anew less often.
    float rate = 0;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;

    std::vector<PropertyBinding> Bind() const;
    void Enter(std::string_view state, float fadeSeconds);
    void Enter(const AnimationState* state, float fadeSeconds);
    void Step(float seconds);
    void FollowTransition(std::string_view trigger);
    /// Nothing when the current state leaves it alone.
    std::optional<Vec4> ValueOf(PropertyBinding& binding) const;
    float TimeInState() const;

    const AnimationState* _state = nullptr;
    std::string _stateName;
    double _time = 0;
    float _fadeSeconds = 0;
    float _faded = 0;
    bool _sampled = false;
    std::vector<PropertyBinding> _bindings;
    std::vector<std::string> _triggers;
    std::vector<std::string> _flags;
};

}  // namespace engine
