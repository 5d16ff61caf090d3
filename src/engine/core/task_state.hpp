#pragma once

#include "engine/core/delegate.hpp"

#include <coroutine>
#include <exception>
#include <optional>
#include <vector>

namespace engine::detail {

/// What a task and its producer share, whatever the type of the result.
class TaskState {
public:
    TaskState() = default;
    /// Reports a failure that nobody looked at.
    ~TaskState();
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    bool IsDone() const { return _done; }
    /// The failure, if any, which now counts as looked at.
    std::exception_ptr Error();
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    /// Throws the failure, or a logic error when there is no outcome yet.
    void RequireSuccess();

    void WhenDone(Callback continuation);
    /// Takes over a suspended coroutine: it is resumed when this is done, or destroyed if its owner has died
    /// by then or this is abandoned.
    void ResumeWhenDone(std::coroutine_handle<> coroutine, Lifetime owner);
    void Finish();
    /// The producer has gone without an outcome: whatever waits is dropped.
    void Abandon();

private:
    std::vector<Callback> _continuations;
    std::exception_ptr _error;
    bool _done = false;
    bool _abandoned = false;
    bool _errorSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

/// The producing side of a task. Destroying it before the task is done abandons the task.
template <class T>
struct TaskProducer {
    TaskProducer() = default;
    TaskProducer(const TaskProducer&) = delete;
    TaskProducer& operator=(const TaskProducer&) = delete;
    ~TaskProducer() {
        if (state && !state->IsDone()) state->Abandon();
    }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <class T>
struct TaskReturn : TaskProducer<T> {
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};
template <>
struct TaskReturn<void> : TaskProducer<void> {
    void return_void() {}
};

}  // namespace engine::detail
