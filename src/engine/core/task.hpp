#pragma once

#include "engine/core/task_state.hpp"
#include "engine/core/wait.hpp"

namespace engine {

template <class T>
class TaskSource;

/// A result that arrives later, on the main thread. Copies share it.
///
/// As a coroutine, a task starts at once, may await other tasks and any `Wait`, and runs on whether or not
/// anybody keeps it. If it is a method of a `Tracked` object it is dropped, not resumed, once that object has
/// died; so is whatever awaits a dropped task. A failure that nobody looks at is logged.
template <class T = void>
class Task {
public:
    struct promise_type;

    /// An empty task, which only tests false.
    Task() = default;
    explicit operator bool() const { return _state != nullptr; }

    bool IsDone() const { return _state->IsDone(); }
    /// The exception it ended with, or null.
    std::exception_ptr Error() const { return _state->Error(); }

    /// The result of a task that is done; throws what the task threw.
    decltype(auto) Result() const {
        _state->RequireSuccess();
        if constexpr (!std::is_void_v<T>) return static_cast<T&>(*_state->value);
    }

    /// Calls back with this task when it has succeeded or failed; at once if it has already.
    void Then(Delegate<void(Task)> callback) const {
        _state->WhenDone(
            [callback = std::move(callback), state = std::weak_ptr(_state)] { callback(Task(state.lock())); });
    }

private:
    friend class TaskSource<T>;
    template <class U>
    friend struct TaskAwaiter;

    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskResult<T>> _state;
};

/// Makes a task that is completed by hand. Copies share it; when the last goes first, the task is dropped.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_producer->state); }

    /// The first outcome holds. What awaits the task resumes inside the call.
    template <class... Value>
    void Complete(Value&&... value) const {
        const auto state = _producer->state;
        if (state->IsDone()) return;
        if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

    void Fail(std::exception_ptr error) const {
        const auto state = _producer->state;
        if (state->IsDone()) return;
        state->SetError(std::move(error));
        state->Finish();
    }

private:
    std::shared_ptr<detail::TaskProducer<T>> _producer = std::make_shared<detail::TaskProducer<T>>();
};

/// A task that completes when the wait is over.
Task<> When(Wait wait);

template <class T>
struct TaskAwaiter {
    bool await_ready() const { return task.IsDone(); }
    void await_suspend(std::coroutine_handle<> coroutine) const {
        // An abandoned task destroys the coroutine, and this awaiter in it, inside the call.
        const auto state = task._state;
        state->ResumeWhenDone(coroutine, owner);
    }
    T await_resume() const { return task.Result(); }

    Task<T> task;
    Lifetime owner;
};

template <class T>
struct Task<T>::promise_type : detail::TaskReturn<T> {
    /// Lets the coroutine's locals go before anything that awaits it runs.
    struct Finisher : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> coroutine) const noexcept {
            const auto state = std::move(coroutine.promise().state);
            coroutine.destroy();
            state->Finish();
        }
    };

    promise_type() = default;
    template <std::derived_from<Tracked> Self, class... Args>
    explicit promise_type(Self& self, Args&...) : owner(self.Life()) {}

    Task get_return_object() { return Task(this->state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    Finisher final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->SetError(std::current_exception()); }

    template <class U>
    TaskAwaiter<U> await_transform(Task<U> task) {
        return {std::move(task), owner};
    }
    auto await_transform(Wait wait) {
        // A condition may read the owner, so it is not asked once the owner has gone.
        return await_transform(
            When(Until([life = owner, wait = std::move(wait)] { return !life.IsAlive() || wait.isOver(); })));
    }

    Lifetime owner = Lifetime::Forever();
};

}  // namespace engine
