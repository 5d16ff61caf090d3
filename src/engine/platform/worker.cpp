/*
 * Runs each job through std::async and gives the caller a task for its outcome. Run chains a job
 * to the newest one in the queue through a shared future. CompleteFinished, called in the Replies
 * phase of the frame loop, then settles finished jobs from the front.
 */
#include "engine/platform/worker.hpp"

#include "engine/core/frame_loop.hpp"
#include "engine/core/runtime.hpp"

#include <deque>
#include <future>

namespace engine {

// Jobs are rare, so each has a thread of its own, which first waits for the job before it.
struct Worker::Jobs {
    struct Job {
        std::shared_future<void> outcome;
        TaskSource<> source;
    };

    std::deque<Job> queue;
};

Worker::Worker() : _jobs(std::make_unique<Jobs>()) {
    Service<FrameLoop>().Add(Phase::Replies, [this] { CompleteFinished(); });
}

Worker::~Worker() { Wait(); }

Task<> Worker::Run(std::function<void()> job) {
    std::shared_future<void> before;
    if (!_jobs->queue.empty()) before = _jobs->queue.back().outcome;
    auto inTurn = [before, job = std::move(job)]() mutable {
        // Waiting does not rethrow, so a job that failed does not stop the next. The exchange
        // drops the earlier future, or each job would keep its predecessor's state alive.
        if (before.valid()) std::exchange(before, {}).wait();
        job();
    };
    _jobs->queue.push_back({std::async(std::launch::async, std::move(inTurn))});
    return _jobs->queue.back().source.GetTask();
}

void Worker::Wait() const {
    if (!_jobs->queue.empty()) _jobs->queue.back().outcome.wait();
}

void Worker::CompleteFinished() {
    auto& queue = _jobs->queue;
    while (!queue.empty() && queue.front().outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // The job leaves the queue before its task is settled, because code that waits for the
        // task may call Run again.
        const Jobs::Job job = std::move(queue.front());
        queue.pop_front();
        try {
            job.outcome.get();
        } catch (...) {
            job.source.Fail(std::current_exception());
            continue;
        }
        job.source.Complete();
    }
}

}  // namespace engine
