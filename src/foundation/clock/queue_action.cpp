#include "foundation/clock/queue_action.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "foundation/clock/tick.hpp"

#include <chrono>

using namespace engine;

struct QueueAction::Queue {
    Queue() { Tick::AddUpdate(&QueueAction::Step); }

    std::deque<CallBackData> records;
    int nextId = 0;
};

std::deque<QueueAction::CallBackData>& QueueAction::Records() { return Service<Queue>().records; }

QueueAction::CallBackData& QueueAction::Append(std::any callback) {
    return Records().emplace_back(CallBackData{Service<Queue>().nextId++, std::move(callback)});
}

void QueueAction::RemoveCallback(int id) {
    std::erase_if(Records(), [id](const CallBackData& record) { return record.id == id; });
}

void QueueAction::Clear() { Records().clear(); }

void QueueAction::OnTTT() {
    Log::Error("{}   000000  ", Records().size());
    Log::Error("{}     11111111   ", Records().size());
}

void QueueAction::Step() {
    // The run's clock stands still within a frame, and a budget is about the time that passes in one.
    using Stopwatch = std::chrono::steady_clock;
    auto& records = Records();
    if (records.empty()) return;
    const int id = records.front().id;
    const auto end = Stopwatch::now() + std::chrono::duration<double>(records.front().duration);
    // A call may change the queue, so the head is looked up afresh after each.
    const auto isHead = [&] { return !records.empty() && records.front().id == id; };
    while (isHead() && !records.front().calls.empty()) {
        const Callback call = std::move(records.front().calls.front());
        records.front().calls.pop_front();
        call();
        if (Stopwatch::now() >= end) break;
    }
    if (isHead() && records.front().calls.empty()) records.pop_front();
}
