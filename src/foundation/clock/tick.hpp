#pragma once

#include "engine/core/delegate.hpp"

/// The puzzle's frame clock: per-frame callbacks, timers and linear tweens. Only the puzzle scene runs its passes,
/// so in other scenes everything here waits. Each pass walks a copy of its list, and catches nothing.
///
/// A callback whose target is destroyed never runs and is dropped, so a timer cannot fire into the next scene.
namespace Tick {

/// Adding an equal callback again changes nothing.
void AddUpdate(engine::Callback callback);
void AddLateUpdate(engine::Callback callback);
void AddFixUpdate(engine::Callback callback);
void RemoveUpdate(const engine::Callback& callback);
void RemoveLateUpdate(const engine::Callback& callback);
void RemoveFixUpdate(const engine::Callback& callback);

/// The passes, in the order they are run. The first also runs the timers and the tweens.
void Update();
void LateUpdate();
void FixUpdate();

/// Starts a timer and gives its id. An interval of 0 is every pass; a repeat of 0 is for ever.
int AddCallback(engine::Callback callback, float interval = 0, unsigned repeat = 1, bool ignoreTimeScale = true);

/// A timer that hands stored arguments to its callback. It can be removed by id only.
template <class... Args>
int AddCallback(engine::Delegate<void(Args...)> callback, std::type_identity_t<std::tuple<Args...>> arguments,
                float interval = 0, unsigned repeat = 1, bool ignoreTimeScale = true) {
    return AddCallback([=] { std::apply(callback, arguments); }, interval, repeat, ignoreTimeScale);
}

inline int AddDelayCallback(engine::Callback callback, float interval = 0, bool ignoreTimeScale = true) {
    return AddCallback(std::move(callback), interval, 1, ignoreTimeScale);
}

/// Removes every timer with an equal callback, or the one with that id.
void RemoveCallback(const engine::Callback& callback);
void RemoveCallback(int id);

/// Gives the tween's id. `interval` is the least increase of the value between two reports.
int StartTweenFloat(float from, float to, float duration, engine::Delegate<void(float)> onUpdate = {},
                    engine::Callback onComplete = {}, float interval = 0, bool ignoreTimeScale = true);
/// Ends it without a final report.
void KillTweenFloat(int tweenId);

float timeScale();
/// Throws for 0.
void SetTimeScale(float scale);
float reciprocalTimeScale();
float realTime();
/// Real seconds between the last two update passes.
float realDeltaTime();
inline float DeltaTimeSinceStartUp() { return realDeltaTime(); }
float fixDeltaTime();

}  // namespace Tick
