#pragma once

#include "engine/core/delegate.hpp"

#include <any>
#include <deque>

/// Spreads many calls of a callback over the update passes of `Tick`. Callbacks are served first come, first
/// served; each pass makes one call, and more while the callback's budget of real seconds lasts.
class QueueAction {
public:
    /// Queues one call and gives the id of the callback's record. A queued callback takes the new budget.
    template <class... Args>
    static int AddCallback(engine::Delegate<void(Args...)> callback, std::type_identity_t<std::tuple<Args...>> values,
                           float duration = 0) {
        CallBackData* record = Find(callback);
        if (record == nullptr) record = &Append(callback);
        record->duration = duration;
        record->calls.emplace_back([=] { std::apply(callback, values); });
        return record->id;
    }

    template <class... Args>
    static void RemoveCallback(const engine::Delegate<void(Args...)>& callback) {
        if (const CallBackData* record = Find(callback)) RemoveCallback(record->id);
    }
    static void RemoveCallback(int id);
    static void Clear();
    /// Writes the queue's length to the log.
    static void OnTTT();

private:
    struct CallBackData {
        int id = 0;
        std::any fun;
        float duration = 0;
        std::deque<engine::Callback> calls;
    };
    struct Queue;

    template <class Callback>
    static CallBackData* Find(const Callback& callback) {
        for (CallBackData& record : Records()) {
            const auto* fun = std::any_cast<Callback>(&record.fun);
            if (fun != nullptr && *fun == callback) return &record;
        }
        return nullptr;
    }
    static std::deque<CallBackData>& Records();
    static CallBackData& Append(std::any callback);
    static void Step();
};
