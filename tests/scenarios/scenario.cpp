/*
 * Drives the game on behalf of a test: it prepares launches, waits for conditions, taps controls
 * and reads the screen back. `Launch` creates the driver and the log capture that the later steps
 * need, and `Quit` takes both down. The options and the provided assets outlive a run, so a
 * restart finds the same scene, data folder and files. A wait or command that fails ends in
 * `Abandon`, which throws.
 */
#include "scenarios/scenario.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/clock.hpp"
#include "engine/ui/label.hpp"
#include "playtest/commands.hpp"
#include "playtest/live_objects.hpp"
#include "publisher/localization.hpp"

using namespace engine;

namespace playtest {
namespace {

// Reads the scene and the screen for its report, so a game must be running. `TextOf` relies on it
// not returning, as nothing follows the call there.
[[noreturn]] void Abandon(std::string_view why) {
    std::string report = fmt::format("{}\nThe scene {} shows:", why, Service<World>().ActiveScene().Name());
    const SeenScreen screen = ReadScreen();
    for (const Seen& label : screen.labels) report += fmt::format("\n  label {}: {}", label.path, label.text);
    for (const SeenControl& control : screen.controls) {
        report += fmt::format("\n  control {}{}{}", control.path, control.enabled ? "" : " (disabled)",
                              control.covered ? " (covered)" : "");
        for (const std::string& handler : control.handlers) report += " " + handler;
    }
    throw std::runtime_error(report);
}

}  // namespace

void Scenario::UsePreset(std::string_view name) {
    options.launch.host.configPath = fmt::format("config/{}.json", name);
}

// Sets the same path as `UsePreset`, so the later call of the two wins, and a second call here
// overwrites the first one's file.
void Scenario::Configure(std::string_view json) {
    options.launch.host.configPath = DataFolder() + "/scenario_config.json";
    Files::Write(options.launch.host.configPath, json);
}

// `scene` is taken by value because `Restart` passes `options.launch.scene`, the very string that
// is assigned here.
void Scenario::Launch(std::string scene) {
    Quit();
    options.launch.scene = std::move(scene);
    if (options.launch.host.dataFolder.empty()) options.launch.host.dataFolder = DataFolder();
    _driver.emplace(options);
    _log.emplace();
    // Copied rather than moved out of `_assets`, so that the next launch can provide them again.
    for (const auto& [address, content] : _assets) Service<AssetFolder>().Provide(address, content);
}

void Scenario::Restart(double secondsAway) {
    // The clock has to be read before `Launch`, which quits the old run first. A run left at
    // 12:00:00 with `secondsAway` 1 is followed by one that starts at 12:00:01. With no run to
    // leave, the clock option stays as it was.
    if (_driver) options.clock = Service<Clock>().UtcNow() + secondsAway;
    Launch(options.launch.scene);
}

void Scenario::Quit() {
    // While the log still listens: an error on the way out counts too.
    if (_driver) _driver->GetHost().Quit();
    // Both resets do nothing when empty, so the destructor may call this again after a test's own
    // `Quit`.
    _log.reset();
    _driver.reset();
}

Json Scenario::Run(std::string_view line) {
    Json answer = RunCommand(Game(), line);
    if (!answer.At("ok").AsBool()) Abandon(fmt::format("{}: {}", line, answer.At("error").AsString()));
    return answer;
}

void Scenario::WaitUntil(FunctionRef<bool()> condition, std::string_view what, double limitSeconds) {
    if (!Game().WaitUntil(condition, limitSeconds))
        Abandon(fmt::format("Waited {} s in vain for {}", limitSeconds, what));
}

void Scenario::WaitForScene(std::string_view name) {
    WaitUntil([&] { return Service<World>().ActiveScene().Name() == name; }, fmt::format("the scene {}", name));
}

void Scenario::WaitForText(std::string_view text) {
    WaitUntil([&] { return Shows(text); }, fmt::format("the text \"{}\"", text));
}

void Scenario::Click(std::string_view name) {
    // A control that is sliding in would be gone from under the pointer by the release; one that pulses stays.
    constexpr float kResting = 2;
    std::optional<SeenControl> control;
    const auto isReady = [&] {
        // Each poll keeps the previous sighting in `before` and stores the new one in `control`.
        // The first poll therefore fails, and a control that vanishes starts the comparison over.
        // A move from x 100 to 101 between polls counts as resting, one from 100 to 102 does not.
        const std::optional<SeenControl> before = std::exchange(control, FindControl(name));
        return before && control && control->IsUsable() && glm::distance(before->point, control->point) < kResting;
    };
    WaitUntil(isReady, fmt::format("the control {}", name));
    Game().Tap(control->point);
}

bool Scenario::Shows(std::string_view text) {
    for (const Seen& label : ReadScreen().labels) {
        if (label.text.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string Scenario::TextOf(std::string_view name) {
    const std::vector<const Object*> held = ObjectsHeldIn(name);
    for (const Seen& label : ReadScreen().labels) {
        // A label matches by its path or by being held in the named field; the first match in
        // reading order wins.
        if (label.HasPathEnding(name) || std::count(held.begin(), held.end(), label.object.Get()) > 0)
            return label.text;
    }
    Abandon(fmt::format("No visible label {}", name));
}

void Scenario::ExpectAllLabelsFit() {
    using Zarnik::Distribution::Localization;
    Wait(0.8);
    for (const std::string_view language : Localization::kLanguages) {
        Localization::Instance()->SetLanguage(language, true);
        // No time passes between this event and the checks, so they see just what the listeners
        // have changed by the time it returns.
        Localization::Instance()->OnLanguageChange.Raise();
        for (const auto& label : Service<World>().FindAll<Label>(Include::Inactive)) {
            EXPECT_FALSE(label->Overflows()) << label->Path() << " in " << language;
            EXPECT_TRUE(label->MissingGlyphs().empty()) << label->Path() << " in " << language;
        }
    }
    // The expectations above do not stop the loop, so English comes back even after a label has
    // failed.
    Localization::Instance()->SetLanguage("EN", true);
    Localization::Instance()->OnLanguageChange.Raise();
}

Json::Array Scenario::TakeEvents(std::string_view kind, std::string_view name) {
    return EventsOf(Game().TakeEvents(), kind, name);
}

Json::Array Scenario::EventsOf(const Json::Array& events, std::string_view kind, std::string_view name) {
    Json::Array matches;
    for (const Json& event : events) {
        if (event.At("kind").AsString() == kind && event.At("name").AsString() == name)
            matches.push_back(event.At("properties"));
    }
    return matches;
}

}  // namespace playtest
