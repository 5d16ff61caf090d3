#pragma once

#include "app/launch_options.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/function_ref.hpp"
#include "engine/core/json.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/input.hpp"

#include <optional>

namespace playtest {

struct Options {
    app::LaunchOptions launch;
    std::uint64_t seed = 1;
    double step = engine::FrameLoop::kDefaultStep;
    /// The wall clock at the start, in Unix seconds.
    std::optional<double> clock;
    std::optional<int> memoryMb;
};

/// Runs the real game without a window and on a virtual clock, and touches it only as a player could.
///
/// The game boots at the first call that advances time, so its stores can be prepared before. Calls throw
/// `std::runtime_error` for what cannot be done. The driver's runtime must be the current one, as it is at first.
class Driver {
public:
    static constexpr double kDragSeconds = 0.25;

    /// Without a data folder it uses a temporary one.
    explicit Driver(Options options);

    engine::Host& GetHost() { return _host; }
    double StepSeconds() const { return _options.step; }
    /// For choosing what to do. It is not the game's generator, whose sequence a script must not disturb.
    engine::Random& Chance() { return _chance; }

    void Step();
    void Wait(double seconds);
    /// Steps until the condition holds; false if it does not within the limit.
    bool WaitUntil(engine::FunctionRef<bool()> condition, double limitSeconds);

    /// One frame each.
    void Down(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Up();
    void Wheel(float notches);
    void Press(engine::Key key);
    void Type(std::string text);

    void Tap(engine::Vec2 point);
    /// Presses, moves in even steps of one frame, and lets go.
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = kDragSeconds);
    /// Taps the visible control that `FindControl` gives for the name.
    void Click(std::string_view name);

    /// What has left the game since the last call, as {kind, name, properties}.
    engine::Json::Array TakeEvents();

private:
    engine::HostOptions WithDataFolder();

    Options _options;
    std::optional<engine::Files::TemporaryFolder> _temporaryFolder;
    engine::Json::Array _events;
    engine::Host _host;
    engine::Random _chance;
    bool _booted = false;
};

}  // namespace playtest
