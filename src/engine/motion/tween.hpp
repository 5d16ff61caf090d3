#pragma once

#include "engine/core/delegate.hpp"
#include "engine/motion/channels.hpp"
#include "engine/motion/curve.hpp"
#include "engine/motion/ease.hpp"

#include <functional>
#include <string_view>

namespace engine {

class Object;
class TweenState;

enum class LoopType {
    Restart,
    Yoyo,         ///< every second run goes back
    Incremental,  ///< each run goes on from where the last one ended
};
ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

/// A handle to a running change of one value; the tween goes on whether or not a handle is kept.
///
///     TweenScale(*badge, 1, 0.3F).SetEase(Ease::OutBack).SetDelay(0.1F).OnComplete({this, &Hud::Shine});
///
/// A tween first moves in the frame's tween step, on scaled time and out-quad unless told otherwise, from the
/// value it finds when its delay is over. It ends exactly on its target; with no duration, in that first step.
/// It runs on hidden objects and dies with its target. When it starts it takes the property from earlier
/// tweens, which keep their timing and callbacks but stop writing. A handle to one that has ended does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease) const;
    /// The curve's keys, of whatever length, are spread over the duration. An empty one changes nothing.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` runs in all, or `kForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The target is added to the starting value. For a rotation it is a turn by those angles, of any size.
    Tween SetRelative() const;
    /// Rounds to whole units.
    Tween SetSnapping() const;
    /// Runs on real time, so also while the game stands still.
    Tween SetUnscaled() const;
    /// A name for `KillTweensWithId`.
    Tween SetId(std::string_view id) const;

    /// Called when the delay is over, just before the starting value is read.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    void Pause() const;
    void Resume() const;
    /// Stops where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end now, with callbacks. An endless tween ends with the run that it is in.
    void Complete() const;

protected:
    friend class Sequence;

    /// Null once the tween has ended.
    TweenState* State() const;

private:
    TweenState* _state = nullptr;
    Lifetime _life;
};

/// Tweens on one timeline, itself a tween: `Sequence(*this).Append(grow).AppendInterval(1).Append(shrink)`.
/// Set each tween up before adding it, and the sequence's own settings after the last.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& target);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;
};

/// Kills the tweens of exactly that target: an object's do not include its components' or its children's.
void KillTweens(const Tracked& target);
void KillTweensWithId(std::string_view id);
bool IsTweening(const Tracked& target);

// Scene objects.

enum class Axis { X, Y, Z };

enum class Turn {
    Shortest,
    Beyond360,  ///< each angle runs from its present value, taken between -180 and 180, to the number given
};

Tween TweenPosition(Object& object, Vec3 to, float seconds);
Tween TweenPosition(Object& object, Axis axis, float to, float seconds);
Tween TweenLocalPosition(Object& object, Vec3 to, float seconds);
Tween TweenLocalPosition(Object& object, Axis axis, float to, float seconds);
Tween TweenAnchoredPosition(Object& object, Vec2 to, float seconds);
Tween TweenAnchoredPosition(Object& object, Axis axis, float to, float seconds);
Tween TweenScale(Object& object, Vec3 to, float seconds);
Tween TweenScale(Object& object, float to, float seconds);
Tween TweenScale(Object& object, Axis axis, float to, float seconds);
Tween TweenSize(Object& object, Vec2 to, float seconds);
Tween TweenRotation(Object& object, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);
Tween TweenLocalRotation(Object& object, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);
/// Hops to a world position in arcs of that height.
Tween TweenJump(Object& object, Vec3 to, float height, float seconds, int hops = 1);

// Punches and shakes end where they began. One that interrupts another tween first puts the value where that one
// was going, so that no flurry of taps leaves a button the wrong size.

struct Punch {
    int vibrations = 10;   ///< swings a second
    float elasticity = 1;  ///< how far it swings to the other side, from 0 to 1
};

struct Shake {
    int vibrations = 10;    ///< swings a second
    float randomness = 90;  ///< degrees by which a swing may stray from straight back
    bool fadeOut = true;
};

Tween PunchScale(Object& object, Vec3 amount, float seconds, Punch punch = {});
Tween PunchPosition(Object& object, Vec3 amount, float seconds, Punch punch = {});
Tween PunchRotation(Object& object, Vec3 degrees, float seconds, Punch punch = {});
/// `strength` is the reach along each local axis.
Tween ShakePosition(Object& object, Vec3 strength, float seconds, Shake shake = {});

// Anything else. The functions handed in run only while the target lives.

/// How a tween reaches its value. Two tweens on one target compete when their ids are equal.
struct TweenedProperty {
    std::size_t id = 0;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
};

Tween TweenChannels(const Tracked& target, TweenedProperty property, ChannelMask mask, Vec4 to, float seconds);

/// Reports the eased progress, from 0 to 1.
Tween TweenProgress(const Tracked& target, float seconds, std::function<void(float)> apply);

/// Reports a number, vector or colour on its way. Whole numbers are rounded.
template <class T, class Setter>
Tween TweenValue(const Tracked& target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    return TweenProgress(target, seconds, [=](float progress) {
        if constexpr (std::is_integral_v<T>) {
            set(static_cast<T>(std::llround(Lerp<double>(from, to, progress))));
        } else {
            set(progress == 1 ? to : Lerp(from, to, progress));
        }
    });
}

/// A value behind a getter and a setter, named so that a later tween of it takes over.
template <class Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter>>>
Tween TweenProperty(const Tracked& target, std::string_view name, Getter get, Setter set, std::type_identity_t<T> to,
                    float seconds, ChannelMask mask = kAllChannels) {
    TweenedProperty property{std::hash<std::string_view>()(name), [get] { return ToChannels(get()); },
                             [set](Vec4 value) { set(FromChannels<T>(value)); }};
    return TweenChannels(target, std::move(property), mask, ToChannels(to), seconds);
}

/// A member of the target: `TweenField(*bar, &Image::fillAmount, 1, 0.5F)`.
template <class Owner, class Base, class T>
Tween TweenField(Owner& target, T Base::* member, std::type_identity_t<T> to, float seconds,
                 ChannelMask mask = kAllChannels) {
    T* field = &(target.*member);
    TweenedProperty property{std::hash<T*>()(field), [field] { return ToChannels(*field); },
                             [field](Vec4 value) { *field = FromChannels<T>(value); }};
    return TweenChannels(target, std::move(property), mask, ToChannels(to), seconds);
}

/// Only the opacity of a colour member.
template <class Owner, class Base>
Tween TweenAlpha(Owner& target, Color Base::* member, float to, float seconds) {
    return TweenField(target, member, Color().WithAlpha(to), seconds, kChannelAlpha);
}

}  // namespace engine
