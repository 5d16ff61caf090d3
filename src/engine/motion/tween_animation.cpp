/*
 * Builds one tween from the component's fields and keeps its handle in `_tween`. `Play` resumes
 * that tween or falls through to `Restart`, which kills the old one, puts back the starting pose
 * and asks `NewTween` for another. `Pose` and `SetPose` pick the same part of the transform for a
 * given `kind`, so a pose that was read can be written back.
 */
#include "engine/motion/tween_animation.hpp"

#include "engine/scene/object.hpp"

namespace engine {

DESCRIBE(engine::TweenAnimation) {
    FIELDS(kind, from, to, seconds, delay, ease, loops, loopType, unscaled, playOnEnable);
    OPERATIONS(Play, Restart, Pause);
}

void TweenAnimation::Play() {
    if (_tween) {
        _tween.Resume();
    } else {
        Restart();
    }
}

void TweenAnimation::Restart() {
    _tween.Kill();
    // Relative kinds add up without this: a move by 2 from 0, restarted at 1, would end at 3.
    if (from) SetPose(*from);
    // The pose is taken when the tween starts, after whoever made the object has put it in its place.
    const auto rememberPose = [this] {
        if (!from) from = Pose();
    };
    _tween = NewTween().SetDelay(delay).SetLoops(loops, loopType).OnStart({this, rememberPose});
    if (unscaled) _tween.SetUnscaled();
}

void TweenAnimation::OnEnable() {
    if (playOnEnable) Restart();
}

Vec3 TweenAnimation::Pose() const {
    if (kind == Kind::Move) return GetObject().LocalPosition();
    if (kind == Kind::Scale || kind == Kind::PunchScale) return GetObject().LocalScale();
    return ToEuler(GetObject().LocalRotation());
}

void TweenAnimation::SetPose(Vec3 pose) {
    if (kind == Kind::Move) return GetObject().SetLocalPosition(pose);
    if (kind == Kind::Scale || kind == Kind::PunchScale) return GetObject().SetLocalScale(pose);
    GetObject().SetLocalRotation(FromEuler(pose));
}

Tween TweenAnimation::NewTween() {
    switch (kind) {
        case Kind::Move: return TweenLocalPosition(GetObject(), to, seconds).SetRelative().SetEase(ease);
        case Kind::Rotate: return TweenLocalRotation(GetObject(), to, seconds).SetRelative().SetEase(ease);
        case Kind::Scale: return TweenScale(GetObject(), to, seconds).SetEase(ease);
        // The punches take no ease, so the `ease` field has no effect on them.
        case Kind::PunchScale: return PunchScale(GetObject(), to, seconds);
        case Kind::PunchRotation: return PunchRotation(GetObject(), to, seconds);
    }
    return {};
}

}  // namespace engine
