/*
 * Answers questions about the running game without stepping it: what the screen shows, what the
 * live objects of a type hold, and what events have gathered. `ui` and `get` build their lists
 * afresh from the present state. `events` takes the driver's list away, so asking again gives just
 * what came later.
 */
#include "playtest/commands.hpp"

#include "engine/scene/world.hpp"
#include "playtest/live_objects.hpp"
#include "playtest/screen_reader.hpp"

#include <fmt/core.h>

using namespace engine;

namespace playtest {
namespace {

// Holds what labels and controls share. A control is passed as its `Seen` part, and `Ui` adds the
// rest. Coordinates are rounded to whole pixels.
Json Describe(const Seen& seen) {
    return Json::Object{{"path", seen.path},
                        {"text", seen.text},
                        {"x", RoundToInt(seen.point.x)},
                        {"y", RoundToInt(seen.point.y)},
                        {"covered", seen.covered}};
}

void Ui(Driver&, Arguments&, Json& answer) {
    const SeenScreen screen = ReadScreen();
    // Begun as an array, so a screen without labels answers with an empty list.
    Json labels = Json::Array();
    for (const Seen& label : screen.labels) labels.Append(Describe(label));
    Json buttons = Json::Array();
    for (const SeenControl& control : screen.controls) {
        Json button = Describe(control);
        // Just the first handler is shown, and a control without one gets an empty text, since
        // `front` needs a list that is not empty.
        button.Set("handler", control.handlers.empty() ? "" : control.handlers.front());
        button.Set("enabled", control.enabled);
        buttons.Append(std::move(button));
    }
    answer.Set("scene", Service<World>().ActiveScene().Name());
    answer.Set("labels", std::move(labels));
    answer.Set("buttons", std::move(buttons));
}

void Get(Driver&, Arguments& arguments, Json& answer) {
    const std::string type = arguments.Word();
    const std::vector<Reflected*> instances = InstancesNamed(type);
    // A known type without live instances is no error and gives an empty list. An unknown one
    // fails, so a misspelt name is not taken for absence.
    if (instances.empty() && FindType(type) == nullptr)
        throw std::invalid_argument(fmt::format("unknown type {}", type));
    Json objects = Json::Array();
    for (Reflected* instance : instances) {
        Json fields = Inspect(instance->Reflect());
        // A reflected field called "path" is kept; the object's own path is added where there is
        // none.
        if (fields.Find("path") == nullptr) fields.Set("path", instance->Path());
        objects.Append(std::move(fields));
    }
    answer.Set("objects", std::move(objects));
}

void Events(Driver& driver, Arguments&, Json& answer) { answer.Set("events", driver.TakeEvents()); }

constexpr Command kCommands[] = {
    {"ui", "", "the scene, and the visible labels and controls", Ui},
    {"get", "TYPE", "the fields of each live component or service of the type", Get},
    {"events", "", "analytics, ads, sounds and haptics since the last call", Events},
};

}  // namespace

std::span<const Command> InspectionCommands() { return kCommands; }

}  // namespace playtest
