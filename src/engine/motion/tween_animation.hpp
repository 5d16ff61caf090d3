#pragma once

#include "engine/motion/tween.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace engine {

/// One tween of its own object, set up in the scene: a pulse, a spin, a bob.
///
///     "TweenAnimation": {"kind": "Scale", "to": 1.1, "seconds": 0.6, "loops": -1, "loopType": "Yoyo"}
class TweenAnimation : public Component {
public:
    REFLECT(TweenAnimation, Component)

    /// A move or a rotation goes by `to`, a scale goes to it, and a punch swings by it.
    enum class Kind { Move, Rotate, Scale, PunchScale, PunchRotation };

    /// Goes on after a pause, or starts when it is not running.
    void Play();
    /// Starts again from `from` or, without that, from the pose in which it was first started.
    void Restart();
    void Pause() { _tween.Pause(); }
    bool IsActive() const { return _tween.IsActive(); }

    Kind kind = Kind::Scale;
    std::optional<Vec3> from;
    Vec3 to{1};
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::InOutSine;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool playOnEnable = true;

protected:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }

private:
    Vec3 Pose() const;
    void SetPose(Vec3 pose);
    Tween NewTween();

    Tween _tween;
};
ENUM_NAMES(TweenAnimation::Kind, Move, Rotate, Scale, PunchScale, PunchRotation)

}  // namespace engine
