/*
 * Drives a component through its life. `Synchronise` works out whether it should be running from
 * its switch, its object's activity and whether it is dismantled, and calls hooks only for what
 * has changed. Whatever alters one of these calls it afterwards. Starting and destroying are only
 * queued here, in lists that belong to `World`.
 */
#include "engine/scene/component.hpp"

#include "engine/core/log.hpp"
#include "engine/core/timers.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_changes.hpp"
#include "engine/scene/world.hpp"

namespace engine {

DESCRIBE(engine::Component) {
    described.fields.push_back({"enabled", offsetof(Self, _enabled), &ValueTypeOf<bool>, Field::Role::Data});
}

std::string Component::Path() const { return _object != nullptr ? _object->Path() : Reflected::Path(); }

bool Component::IsLive() const { return _object != nullptr && _object->IsLive(); }

void Component::SetEnabled(bool enabled) {
    // Before waking only the switch is stored; `Synchronise` takes it into account when the object
    // first becomes active.
    _enabled = enabled;
    if (_awake) Synchronise();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) {
        Log::Warning("A routine of {} was not started, because {} is inactive", GetType().name, Path());
        return {};
    }
    _hasRoutines = true;
    return Service<Routines>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Service<Routines>().StopAll(*this);
}

void Component::InvokeLater(Callback callback, double seconds) {
    Service<Timers>().After(Seconds(seconds), std::move(callback));
}

void Component::CancelLater(const Callback& callback) { Service<Timers>().Cancel(callback); }

void Component::CancelInvoke() { Service<Timers>().CancelAll(*this); }

void Component::Destroy() { Service<World>()._doomedComponents.emplace_back(this); }

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        ReportException(fmt::format("{} on {}", GetType().name, Path()), std::current_exception());
    }
}

void Component::Synchronise() {
    if (!_object->IsActiveInHierarchy()) {
        StopAllRoutines();
    } else if (!_awake && !_dismantled) {
        // Set before the hook, so that a `SetEnabled` inside `OnWake` cannot wake it a second
        // time.
        _awake = true;
        Call(&Component::OnWake);
    }
    // Activity is asked for again, because `OnWake` may have deactivated the object.
    const bool shouldRun = _enabled && !_dismantled && _object->IsActiveInHierarchy();
    if (shouldRun == _running) return;
    CountSceneChange();
    _running = shouldRun;
    if (_running && !_started) Service<World>()._starting.emplace_back(this);
    Call(_running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Dismantle() {
    if (std::exchange(_dismantled, true)) return;
    // With `_dismantled` set this can only disable, so `OnDisable` comes before `OnDestroy`, and a
    // component that never woke is not woken now.
    Synchronise();
    if (_awake) Call(&Component::OnDestroy);
}

}  // namespace engine
