#pragma once

#include "engine/core/task.hpp"

#include <functional>
#include <memory>

namespace engine {

/// Runs jobs on another thread, one after another. A service; the run does not end before its jobs have.
///
/// A job may touch only what it captured by value: no service, no handle, not the log. It reports by throwing.
class Worker {
public:
    Worker();
    ~Worker();

    /// The task completes, or fails with what the job threw, on the main thread in a later frame.
    Task<> Run(std::function<void()> job);
    /// Blocks until every job has ended, so that the next frame is sure to complete their tasks.
    void Wait() const;

private:
    struct Jobs;

    void CompleteFinished();

    std::unique_ptr<Jobs> _jobs;
};

}  // namespace engine
