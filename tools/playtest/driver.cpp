/*
 * Sets up the game's services, then moves the game on frame by frame as the caller asks.
 * Everything that takes game time goes through `Step`, which also starts the game on its first
 * call. The input methods queue an event and step once, so the event is waiting when the frame
 * runs; `Tap`, `Drag` and `Click` are built from them. Activity entries gather in `_events` until
 * they are taken.
 */
#include "playtest/driver.hpp"

#include "app/startup.hpp"
#include "engine/core/activity.hpp"
#include "engine/core/clock.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/worker.hpp"
#include "playtest/screen_reader.hpp"

#include <fmt/core.h>

using namespace engine;

namespace playtest {

// `WithDataFolder` reads `_options` and fills `_temporaryFolder`, so both must be declared before
// `_host`. The inverted seed gives `_chance` a start of its own, still fixed by the same option.
Driver::Driver(Options options) : _options(std::move(options)), _host(WithDataFolder()), _chance(~_options.seed) {
    app::Configure();
    Service<Random>().Seed(_options.seed);
    if (_options.clock) Service<Clock>().SetUtcNow(*_options.clock);
    if (_options.memoryMb) Service<Device>().memoryMb = *_options.memoryMb;
    // The listener holds `this`, so the driver must stay at its address while entries can arrive.
    Service<Activity>().onEntry.Add([this](const Activity::Entry& entry) {
        _events.emplace_back(
            Json::Object{{"kind", entry.kind}, {"name", entry.name}, {"properties", entry.properties}});
    });
}

HostOptions Driver::WithDataFolder() {
    HostOptions options = _options.launch.host;
    // The folder is a member declared before the host, so it is destroyed after the host that uses
    // it.
    if (options.dataFolder.empty()) options.dataFolder = _temporaryFolder.emplace().Path();
    return options;
}

void Driver::Step() {
    if (Service<Application>().quitRequested) throw std::runtime_error("the game has quit");
    // Booting waits until here so that callers can fill the stores between construction and the
    // first frame.
    if (!_booted) {
        app::StartGame(_options.launch.scene);
        _booted = true;
    }
    // Virtual time is nearly free, and would time out anything that happens outside the frame.
    if (auto* http = Runtime::Current().Find<Http>()) http->Wait(_options.step);
    if (const auto* worker = Runtime::Current().Find<Worker>()) worker->Wait();
    _host.Step(_options.step);
}

void Driver::Wait(double seconds) {
    const auto& clock = Service<Clock>();
    // Time moves in whole steps, so the wait can overrun by part of one.
    const double end = clock.RealTime() + seconds;
    while (!clock.HasReached(end, TimeKind::Real)) Step();
}

bool Driver::WaitUntil(FunctionRef<bool()> condition, double limitSeconds) {
    const auto& clock = Service<Clock>();
    const double end = clock.RealTime() + limitSeconds;
    // The condition is tested before the limit, so it still counts if the last step made it true,
    // and a limit of 0 tests it once.
    while (!condition()) {
        if (clock.HasReached(end, TimeKind::Real)) return false;
        Step();
    }
    return true;
}

void Driver::Down(Vec2 point) {
    Service<Input>().QueuePress(point);
    Step();
}

void Driver::Move(Vec2 point) {
    Service<Input>().QueueMove(point);
    Step();
}

void Driver::Up() {
    Service<Input>().QueueRelease();
    Step();
}

void Driver::Wheel(float notches) {
    Service<Input>().QueueWheel({0, notches});
    Step();
}

void Driver::Press(Key key) {
    Service<Input>().QueueKey(key);
    Step();
}

void Driver::Type(std::string text) {
    Service<Input>().QueueText(std::move(text));
    Step();
}

void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // With a step of 0.05, 0.25 seconds give 5 moves, and the press and release add a frame each.
    // At least one move is made, so a drag of 0 seconds still reaches `to`.
    const int moves = std::max(1, RoundToInt(seconds / _options.step));
    Down(from);
    for (int move = 1; move <= moves; ++move)
        Move(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    Up();
}

void Driver::Click(std::string_view name) {
    const std::optional<SeenControl> control = FindControl(name);
    if (!control) throw std::runtime_error(fmt::format("no visible control for {}", name));
    Tap(control->point);
}

Json::Array Driver::TakeEvents() { return std::exchange(_events, {}); }

}  // namespace playtest
