#pragma once

#include "engine/core/reflect.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

class Object;

/// A behaviour on a scene object, which owns it. Keep it by `Handle`.
///
/// It wakes the first time its object is active, with every field set; starts before its first update; and is
/// destroyed at the end of a frame. Work belongs in the hooks, not in constructors and destructors: the components
/// of templates are constructed too, and never wake. An exception in a hook is logged and the frame goes on.
class Component : public Reflected {
public:
    REFLECT(Component, Reflected)

    Object& GetObject() const { return *_object; }
    std::string Path() const override;
    bool IsLive() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Awake, enabled, and on an active object.
    bool IsRunning() const { return _running; }

    /// Runs the first step now. The routine ends when the object is deactivated or this is destroyed, but goes
    /// on while this is merely disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a method or a lambda after scaled seconds, even if inactive by then: `Invoke(&Hud::Hide, 1)`.
    template <class T, class R>
    void Invoke(R (T::*method)(), double seconds) {
        InvokeLater({static_cast<T*>(this), method}, seconds);
    }
    template <class F>
        requires std::is_invocable_v<F>
    void Invoke(F lambda, double seconds) {
        InvokeLater({this, std::move(lambda)}, seconds);
    }
    template <class T, class R>
    void CancelInvoke(R (T::*method)()) {
        CancelLater({static_cast<T*>(this), method});
    }
    void CancelInvoke();

    /// Removes this component, and not its object, at the end of the frame.
    void Destroy();

protected:
    /// Its fields have been read from a file. Throwing here is a load error that names the file and the object.
    virtual void OnLoaded() {}
    /// Among components that wake together, the lower goes first.
    virtual int WakeOrder() const { return 0; }

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class ObjectLoader;
    friend class World;

    // A component that does not override these leaves the world's lists on its first frame. They are private so
    // that an override cannot call them.
    virtual void OnUpdate() { _updates = false; }
    virtual void OnLateUpdate() { _lateUpdates = false; }

    void Call(void (Component::*hook)());
    /// Wakes, enables or disables it, to agree with its object and its switch.
    void Synchronise();
    void Dismantle();
    void InvokeLater(Callback callback, double seconds);
    void CancelLater(const Callback& callback);

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dismantled = false;
    bool _hasRoutines = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

}  // namespace engine
