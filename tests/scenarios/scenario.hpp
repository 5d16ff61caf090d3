#pragma once

#include "engine/scene/world.hpp"
#include "playtest/driver.hpp"
#include "playtest/screen_reader.hpp"
#include "support/engine_test.hpp"

#include <map>

namespace playtest {

/// A test that plays the real game by pointer, on a data folder of its own.
///
///     TEST_F(Scenario, ABoughtBoosterIsKept) {
///         UsePreset("full");
///         Launch();
///         Run("save Gold 500");
///         Click("Shop.Buy");
///         Restart();
///         WaitForText("x1");
///     }
///
/// A step that cannot be done ends the test and shows what was on the screen. Any error in the log, and so any
/// exception that a frame caught, fails the test unless it takes it with `Log().TakeErrors`.
class Scenario : public testing::Test {
protected:
    static constexpr double kPatienceSeconds = 30;

    ~Scenario() override { Quit(); }

    /// These three hold from the next launch on. A preset is a file of config/, without its ending.
    void UsePreset(std::string_view name);
    void Configure(std::string_view json);
    void Provide(const std::string& address, std::string content) { _assets[address] = std::move(content); }

    /// Begins a run. The game boots at the first step, so a player can be prepared in between.
    void Launch(std::string scene = {});
    /// Quits, and launches the same scene on the same data, with the wall clock that much further on.
    void Restart(double secondsAway = 1);
    void Quit();

    Driver& Game() { return _driver.value(); }
    engine::LogCapture& Log() { return _log.value(); }
    const std::string& DataFolder() const { return _folder.Path(); }

    /// Runs a command of the playtest tool, and gives its answer.
    engine::Json Run(std::string_view line);
    void Wait(double seconds) { Game().Wait(seconds); }
    void WaitUntil(engine::FunctionRef<bool()> condition, std::string_view what = "a condition",
                   double limitSeconds = kPatienceSeconds);
    void WaitForScene(std::string_view name);
    void WaitForText(std::string_view text);
    /// Waits until the control, named as for `FindControl`, is usable and at rest, and taps it.
    void Click(std::string_view name);

    /// Lets the screen settle, and reads every label, hidden ones too, in every language. Ends in English.
    void ExpectAllLabelsFit();

    /// Whether a visible label contains the text.
    static bool Shows(std::string_view text);
    /// The text of the visible label that is held in the field "Type.field", or whose path ends in the name.
    static std::string TextOf(std::string_view name);
    /// The properties of the events of that kind and name; all events so far are used up.
    engine::Json::Array TakeEvents(std::string_view kind, std::string_view name);
    /// The same of a batch that `Game().TakeEvents()` gave, for a test that looks for more than one name in it.
    static engine::Json::Array EventsOf(const engine::Json::Array& events, std::string_view kind,
                                        std::string_view name);

    /// The first component of the type on an active object; it tests false when there is none.
    template <class T>
    static engine::Handle<T> Find() {
        return engine::Service<engine::World>().FindFirst<T>();
    }

    /// The seed, step, clock, debug flag and, if not that of the test, data folder of the next launch.
    Options options;

private:
    engine::Files::TemporaryFolder _folder;
    std::map<std::string, std::string> _assets;
    std::optional<Driver> _driver;
    std::optional<engine::LogCapture> _log;
};

}  // namespace playtest
