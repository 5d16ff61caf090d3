/*
 * Keeps delayed and per-frame callbacks in one list and runs the due ones at each update.
 */
#include "backend/server/tavrin_timer.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"

#include <algorithm>

using namespace engine;

DESCRIBE(Zarnik::Tavrin::Server::TavrinTimer) {}

namespace Zarnik::Tavrin::Server {

void TavrinTimer::DelayedCallback(double seconds, Callback callback) {
    const double time = Service<Clock>().RealTime() + seconds;
    _callbacks.push_back(std::make_shared<TavrinDelayedCallback>(TavrinDelayedCallback{time, std::move(callback)}));
}

void TavrinTimer::UpdateCallback(Callback callback) {
    // A time of 0 has passed in every frame, so the entry is always due.
    _callbacks.push_back(std::make_shared<TavrinDelayedCallback>(TavrinDelayedCallback{0, std::move(callback), true}));
}

void TavrinTimer::CancelCallback(const Callback& callback) {
    std::erase_if(_callbacks, [&](const auto& entry) { return entry->Callback == callback; });
}

void TavrinTimer::OnWake() { GetObject().KeepAcrossScenes(); }

void TavrinTimer::OnUpdate() {
    const Clock& clock = Service<Clock>();
    decltype(_callbacks) due;
    // The due entries are copied because a callback may add or cancel entries while it runs.
    std::ranges::copy_if(_callbacks, std::back_inserter(due),
                         [&](const auto& entry) { return clock.HasReached(entry->CallbackTime, TimeKind::Real); });
    for (const auto& entry : due) {
        entry->Callback();
        // Erased by pointer, not by callback: if the callback has booked itself again, that new
        // entry stays.
        if (!entry->Periodic) std::erase(_callbacks, entry);
    }
}

}  // namespace Zarnik::Tavrin::Server
