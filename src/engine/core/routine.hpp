#pragma once

#include "engine/core/task.hpp"
#include "engine/core/wait.hpp"

#include <coroutine>
#include <list>

namespace engine {

/// A frame-stepped coroutine. It does nothing until it is started (`Component::StartRoutine`) or awaited by
/// another routine, and it may await a `Wait`, a `Task` or a `Routine`.
///
/// Pass parameters by value, and never make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    /// Runs on to the next wait if the present one is over. True once the routine has ended or thrown.
    bool Advance();
    void RethrowIfFailed() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

struct Routine::promise_type {
    /// Suspends until a condition holds, then gives an outcome.
    template <class Outcome>
    struct Awaiter {
        bool await_ready() const { return wait.isOver(); }
        void await_suspend(std::coroutine_handle<promise_type> coroutine) {
            coroutine.promise().pending = std::move(wait);
        }
        auto await_resume() const { return outcome(); }

        Wait wait;
        Outcome outcome;
    };
    template <class Outcome>
    static Awaiter<Outcome> Await(Wait wait, Outcome outcome) {
        return {std::move(wait), std::move(outcome)};
    }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    auto await_transform(Wait wait) {
        return Await(std::move(wait), [] {});
    }
    template <class T>
    auto await_transform(Task<T> task) {
        return Await(Until([task] { return task.IsDone(); }), [task] { return task.Result(); });
    }
    auto await_transform(Routine routine) {
        const auto inner = std::make_shared<Routine>(std::move(routine));
        return Await(Until([inner] { return inner->Advance(); }), [inner] { inner->RethrowIfFailed(); });
    }

    Wait pending;
    std::exception_ptr error;
};

/// A routine that has been started.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Lifetime owner, Routine routine) : _owner(owner), _routine(std::move(routine)) {}

private:
    friend class Routines;
    friend class RoutineHandle;

    Lifetime _owner;
    Routine _routine;
};

/// Refers to a started routine; tests false once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine* running) : _running(running) {}

    explicit operator bool() const { return _running && _running->_owner.IsAlive(); }
    /// Ends the routine at its present or next wait. Harmless if it has ended.
    void Stop() const {
        if (_running) _running->Retire();
    }

private:
    Handle<RunningRoutine> _running;
};

/// Steps the run's routines, in the order they were started.
class Routines : public Tracked {
public:
    Routines();

    /// Runs the first step inside the call. The routine ends with its owner.
    RoutineHandle Start(const Tracked& owner, Routine routine);
    void StopAll(const Tracked& owner);

private:
    static void Advance(RunningRoutine& running);
    void Step();

    std::list<RunningRoutine> _running;
};

}  // namespace engine
