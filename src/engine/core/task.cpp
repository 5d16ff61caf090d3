/*
 * Carries an outcome from a task's producer to the callbacks and coroutines that wait for it.
 * WhenDone collects them, and Finish runs them or Abandon drops them, which destroys the
 * coroutines they hold.
 */
#include "engine/core/task.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/timers.hpp"

#include <stdexcept>

namespace engine {
namespace {

/// Owns a suspended coroutine until it is resumed.
class Suspended {
public:
    explicit Suspended(std::coroutine_handle<> coroutine) : _coroutine(coroutine) {}
    ~Suspended() {
        if (_coroutine) _coroutine.destroy();
    }
    Suspended(const Suspended&) = delete;
    Suspended& operator=(const Suspended&) = delete;

    // The handle is cleared first, because a resumed coroutine may run to its end and free itself,
    // and the destructor must not destroy it again.
    void Resume() { std::exchange(_coroutine, nullptr).resume(); }

private:
    std::coroutine_handle<> _coroutine;
};

}  // namespace

namespace detail {

TaskState::~TaskState() {
    if (_error && !_errorSeen) ReportException("a task", _error);
}

std::exception_ptr TaskState::Error() {
    // A look before the task is done does not count, so a later failure is still logged.
    _errorSeen = _errorSeen || _done;
    return _error;
}

void TaskState::RequireSuccess() {
    if (!_done) throw std::logic_error("The result of a task was read before the task was done");
    if (const std::exception_ptr error = Error()) std::rethrow_exception(error);
}

void TaskState::WhenDone(Callback continuation) {
    if (_done) {
        continuation();
    } else if (!_abandoned) {
        _continuations.push_back(std::move(continuation));
    }
}

void TaskState::ResumeWhenDone(std::coroutine_handle<> coroutine, Lifetime owner) {
    // Copies of the callback share one handle, so the coroutine is destroyed just once.
    WhenDone([suspended = std::make_shared<Suspended>(coroutine), owner] {
        if (owner.IsAlive()) suspended->Resume();
    });
}

void TaskState::Finish() {
    _done = true;
    // Done is set and the list taken out beforehand, so a continuation added meanwhile runs at
    // once and does not disturb this loop.
    for (const Callback& continuation : std::exchange(_continuations, {})) Guarded("a task's callback", continuation);
}

void TaskState::Abandon() {
    _abandoned = true;
    const std::vector<Callback> dropped = std::exchange(_continuations, {});
}

}  // namespace detail

Task<> When(Wait wait) {
    const TaskSource<> source;
    if (wait.isOver()) {
        source.Complete();
    } else {
        Service<Timers>().After(std::move(wait), [source] { source.Complete(); });
    }
    return source.GetTask();
}

}  // namespace engine
