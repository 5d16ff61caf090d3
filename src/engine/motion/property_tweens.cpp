/*
 * Builds the tweens that move, scale, size and turn scene objects, and the punches and shakes that
 * end where they began. The public functions pick a getter and setter for the object, or a
 * rotation space, wrap them in a TweenState and hand that to the TweenRunner service. Position,
 * scale and size go through PropertyTween as four channels; rotations need RotationTween, since
 * they cannot be blended channel by channel. Jumps, punches and shakes are the same tweens with a
 * path laid over them, given as a function of progress.
 */
#include "engine/core/effect_random.hpp"
#include "engine/core/runtime.hpp"
#include "engine/motion/tween_state.hpp"
#include "engine/scene/object.hpp"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>

namespace engine {
namespace {

/// World, local and anchored position are one property, seen from different places; so are the rotations.
enum PoseProperty : std::size_t { kPosition = 1, kRotation, kScale, kSize };

/// Moves some channels of a property in a straight line, to which a detour may be added.
class PropertyTween : public TweenState {
public:
    using Detour = std::function<Vec3(float progress)>;

    PropertyTween(const Tracked& target, TweenedProperty property, ChannelMask mask, Vec4 to, float seconds)
        : TweenState(target.Life(), seconds), _access(std::move(property)), _to(to) {
        _property = _access.id;
        _channels = mask;
    }

    // The path brings its own timing, so the ease becomes linear; a later `SetEase` would bend
    // that timing as well.
    void SetDetour(Detour detour) {
        _detour = std::move(detour);
        ease = Ease::Linear;
    }

    // With a target of zero, being relative makes `_to` equal `_from` in `Begin`, so only the
    // detour moves the value.
    void ReturnToStart() {
        _returnsToStart = true;
        relative = true;
    }

private:
    void Begin() override {
        _from = _access.get();
        // Adds in place, so this must run only once for a tween: a start of 3 and a target of 2
        // make 5, and a second run would add again.
        if (relative) _to += _from;
    }

    void Apply(float progress) override {
        if (_channels == 0) return;
        // At exactly 1 the target is taken as it is and the detour left out, so rounding in the
        // blend cannot leave the value just short.
        Vec4 value = progress == 1 ? _to : Lerp(_from, _to, progress);
        if (_detour && progress != 1) value += Vec4(_detour(progress), 0);
        if (snapping) value = glm::round(value);
        // A partial mask reads the present value first and replaces just its own channels, so
        // another tween can move x while this one moves y.
        _access.set(_channels == kAllChannels ? value : Overlaid(_access.get(), value, _channels));
    }

    TweenedProperty _access;
    Detour _detour;
    Vec4 _from{};
    Vec4 _to;
};

// Turns an object as a whole: it claims all channels, and world and local turns share one property
// id, so they compete with each other.
class RotationTween : public TweenState {
public:
    enum class Space { World, Local };

    RotationTween(Object& object, Space space, Vec3 toDegrees, float seconds, Turn turn)
        : TweenState(object.Life(), seconds), _object(object), _space(space), _turn(turn), _toDegrees(toDegrees) {
        _property = kRotation;
        _channels = kAllChannels;
    }

    /// Swings about the object's own axes instead of going anywhere.
    void SetSwing(PropertyTween::Detour swing) {
        _swing = std::move(swing);
        _returnsToStart = true;
        ease = Ease::Linear;
    }

private:
    void Begin() override { _from = _space == Space::World ? _object.Rotation() : _object.LocalRotation(); }

    void Apply(float progress) override {
        if (_channels == 0) return;
        if (_space == Space::World) {
            _object.SetRotation(At(progress));
        } else {
            _object.SetLocalRotation(At(progress));
        }
    }

    Quat At(float progress) const {
        // Multiplied on the right, the swing turns about the object's own axes; the relative turn
        // below is multiplied on the left and so turns about the axes of the world or the parent.
        // The swing is tested first, so `relative` and `_toDegrees` have no say in it.
        if (_swing) return _from * FromEuler(_swing(progress));
        // The angles are scaled before they become a rotation, so 720 degrees makes two full turns
        // instead of folding to none.
        if (relative) return FromEuler(_toDegrees * progress) * _from;
        if (progress == 1) return FromEuler(_toDegrees);
        if (_turn == Turn::Beyond360) {
            const Vec3 angles = ToEuler(_from);
            // Folds each angle to the near side of zero: 350 becomes -10, so a target of 360 turns
            // through 370 degrees.
            const Vec3 from(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z));
            return FromEuler(Lerp(from, _toDegrees, progress));
        }
        // By axis and angle, because interpolating two rotations cannot be carried on for loop after loop.
        Quat turn = FromEuler(_toDegrees) * glm::conjugate(_from);
        // A rotation and its negative are the same pose, but a negative `w` stands for more than
        // half a turn. A turn of 270 degrees has a `w` of about -0.71; negated, it becomes 90
        // degrees the other way.
        if (turn.w < 0) turn = -turn;
        const Vec3 axis(turn.x, turn.y, turn.z);
        const float sine = glm::length(axis);
        // With no turn to make there is no axis either, and dividing by the sine would give NaN.
        if (sine == 0) return _from;
        return AngleAxis(2 * std::atan2(sine, turn.w) / kRadiansPerDegree * progress, axis / sine) * _from;
    }

    Object& _object;
    Space _space;
    Turn _turn;
    Vec3 _toDegrees;
    Quat _from = kNoRotation;
    PropertyTween::Detour _swing;
};

// Both functions hold the object by reference, so they may run only while it lives; the tween is
// tied to its lifetime for that. The getter's return type decides how the four channels become a
// value again.
template <auto Get, auto Set>
TweenedProperty Pose(Object& object, PoseProperty id) {
    using Value = std::remove_cvref_t<decltype((object.*Get)())>;
    return {id, [&object] { return ToChannels((object.*Get)()); },
            [&object](Vec4 value) { (object.*Set)(FromChannels<Value>(value)); }};
}

TweenedProperty Position(Object& object) { return Pose<&Object::Position, &Object::SetPosition>(object, kPosition); }

TweenedProperty LocalPosition(Object& object) {
    return Pose<&Object::LocalPosition, &Object::SetLocalPosition>(object, kPosition);
}

TweenedProperty AnchoredPosition(Object& object) {
    return Pose<&Object::AnchoredPosition, &Object::SetAnchoredPosition>(object, kPosition);
}

TweenedProperty Scale(Object& object) {
    // The pointer's type picks the overload that takes a Vec3.
    constexpr void (Object::*kSetScale)(Vec3) = &Object::SetLocalScale;
    return Pose<&Object::LocalScale, kSetScale>(object, kScale);
}

// X, Y and Z give 1, 2 and 4.
ChannelMask MaskOf(Axis axis) { return 1U << static_cast<int>(axis); }

Tween Run(std::unique_ptr<TweenState> tween) { return Service<TweenRunner>().Add(std::move(tween)); }

// Whole swings only, and at least two however short the time: 10 a second over 0.15 seconds is
// 1.5, cut to 1 and raised to 2.
int SwingCount(int perSecond, float seconds) {
    return std::max(2, static_cast<int>(static_cast<float>(perSecond) * seconds));
}

/// From rest through the turning points and back to rest.
PropertyTween::Detour Through(const std::vector<Vec3>& points) {
    // The first swing is a blow: it takes half as long as the others.
    const float step = 1 / (static_cast<float>(points.size()) + 0.5F);
    Curve path{{{0, Vec4(0)}}};
    // With two points the step is 0.4, so the keys fall at 0, 0.2, 0.6 and 1.
    float time = step / 2;
    for (const Vec3 point : points) {
        path.keys.push_back({time, Vec4(point, 0), path.keys.size() == 1 ? Ease::OutSine : Ease::InOutSine});
        time += step;
    }
    path.keys.push_back({1, Vec4(0)});
    return [path = std::move(path)](float progress) { return Vec3(path.At(progress)); };
}

// Even swings go the way of `amount`, odd ones the other way, scaled by the elasticity. The reach
// falls with the square of what is left: four swings with elasticity 1 reach 1, -0.56, 0.25 and
// -0.06 of the amount.
PropertyTween::Detour PunchPath(Vec3 amount, float seconds, Punch punch) {
    const int swings = SwingCount(punch.vibrations, seconds);
    std::vector<Vec3> points;
    for (int i = 0; i < swings; ++i) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(swings);
        points.push_back(amount * left * left * (i % 2 == 0 ? 1 : -Clamp01(punch.elasticity)));
    }
    return Through(points);
}

// Draws all its random numbers now, so the path is fixed when the tween is made and does not
// change from loop to loop.
PropertyTween::Detour ShakePath(Vec3 strength, float seconds, Shake shake) {
    Random& random = Service<EffectRandom>();
    const int swings = SwingCount(shake.vibrations, seconds);
    float heading = random.Range(0.0F, 360.0F);
    std::vector<Vec3> points;
    for (int i = 0; i < swings; ++i) {
        // Builds on the last heading: from 30 degrees, with a randomness of 90, the next lies
        // between 120 and 300.
        heading += 180 + random.Range(-shake.randomness, shake.randomness);
        const float depth = random.Range(-shake.randomness, shake.randomness) / 2;
        const float left = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        // The turned unit vector is scaled axis by axis, so a strength of zero on z keeps the
        // shake flat. The reach fades in a straight line, not with the square as in a punch.
        points.push_back(FromEuler({0, depth, heading}) * kRight * strength * left);
    }
    return Through(points);
}

// The zero target and `ReturnToStart` belong together: the target is added to the start, so any
// other number would leave the object displaced.
Tween Wobble(Object& object, TweenedProperty property, PropertyTween::Detour path, float seconds) {
    auto tween = std::make_unique<PropertyTween>(object, std::move(property), kAllChannels, Vec4(0), seconds);
    tween->SetDetour(std::move(path));
    tween->ReturnToStart();
    return Run(std::move(tween));
}

}  // namespace

Tween TweenChannels(const Tracked& target, TweenedProperty property, ChannelMask mask, Vec4 to, float seconds) {
    return Run(std::make_unique<PropertyTween>(target, std::move(property), mask, to, seconds));
}

Tween TweenPosition(Object& object, Vec3 to, float seconds) {
    return TweenChannels(object, Position(object), kAllChannels, ToChannels(to), seconds);
}

// The mask keeps just the channel of the chosen axis, and leaves the others free for other tweens.
Tween TweenPosition(Object& object, Axis axis, float to, float seconds) {
    return TweenChannels(object, Position(object), MaskOf(axis), ToChannels(to), seconds);
}

Tween TweenLocalPosition(Object& object, Vec3 to, float seconds) {
    return TweenChannels(object, LocalPosition(object), kAllChannels, ToChannels(to), seconds);
}

Tween TweenLocalPosition(Object& object, Axis axis, float to, float seconds) {
    return TweenChannels(object, LocalPosition(object), MaskOf(axis), ToChannels(to), seconds);
}

Tween TweenAnchoredPosition(Object& object, Vec2 to, float seconds) {
    return TweenChannels(object, AnchoredPosition(object), kAllChannels, ToChannels(to), seconds);
}

Tween TweenAnchoredPosition(Object& object, Axis axis, float to, float seconds) {
    return TweenChannels(object, AnchoredPosition(object), MaskOf(axis), ToChannels(to), seconds);
}

Tween TweenScale(Object& object, Vec3 to, float seconds) {
    return TweenChannels(object, Scale(object), kAllChannels, ToChannels(to), seconds);
}

Tween TweenScale(Object& object, float to, float seconds) { return TweenScale(object, Vec3(to), seconds); }

Tween TweenScale(Object& object, Axis axis, float to, float seconds) {
    return TweenChannels(object, Scale(object), MaskOf(axis), ToChannels(to), seconds);
}

Tween TweenSize(Object& object, Vec2 to, float seconds) {
    return TweenChannels(object, Pose<&Object::Size, &Object::SetSize>(object, kSize), kAllChannels, ToChannels(to),
                         seconds);
}

Tween TweenRotation(Object& object, Vec3 toDegrees, float seconds, Turn turn) {
    return Run(std::make_unique<RotationTween>(object, RotationTween::Space::World, toDegrees, seconds, turn));
}

Tween TweenLocalRotation(Object& object, Vec3 toDegrees, float seconds, Turn turn) {
    return Run(std::make_unique<RotationTween>(object, RotationTween::Space::Local, toDegrees, seconds, turn));
}

Tween TweenJump(Object& object, Vec3 to, float height, float seconds, int hops) {
    auto tween = std::make_unique<PropertyTween>(object, Position(object), kAllChannels, ToChannels(to), seconds);
    // Each hop is a parabola over the straight line to the target. With two hops, progress 0.25
    // gives an `along` of 0.5 and the full height; progress 0.5 gives 0, the landing between them.
    tween->SetDetour([height, hops](float progress) {
        const float along = glm::fract(progress * static_cast<float>(hops));
        return kUp * (4 * height * along * (1 - along));
    });
    return Run(std::move(tween));
}

// The amount is added to the scale, not multiplied: at scale 1, an amount of 0.2 first peaks at
// 1.2.
Tween PunchScale(Object& object, Vec3 amount, float seconds, Punch punch) {
    return Wobble(object, Scale(object), PunchPath(amount, seconds, punch), seconds);
}

// Works on the local position, so the punch goes along with a parent that moves meanwhile.
Tween PunchPosition(Object& object, Vec3 amount, float seconds, Punch punch) {
    return Wobble(object, LocalPosition(object), PunchPath(amount, seconds, punch), seconds);
}

// The zero target has no effect, as `At` goes by the swing alone once `SetSwing` has been called.
Tween PunchRotation(Object& object, Vec3 degrees, float seconds, Punch punch) {
    auto tween = std::make_unique<RotationTween>(object, RotationTween::Space::Local, Vec3(0), seconds, Turn::Shortest);
    tween->SetSwing(PunchPath(degrees, seconds, punch));
    return Run(std::move(tween));
}

Tween ShakePosition(Object& object, Vec3 strength, float seconds, Shake shake) {
    return Wobble(object, LocalPosition(object), ShakePath(strength, seconds, shake), seconds);
}

}  // namespace engine
