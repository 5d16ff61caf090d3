/*
 * Turns script lines into pointer, wheel, keyboard and waiting calls on the driver. Each function
 * reads its arguments in the order of its usage text and passes them on, and the driver steps the
 * frames. They add nothing to the answer, so success shows as "ok" alone, and failures arrive as
 * exceptions.
 */
#include "playtest/commands.hpp"

#include <fmt/core.h>

using namespace engine;

namespace playtest {
namespace {

void Wait(Driver& driver, Arguments& arguments, Json&) { driver.Wait(arguments.Seconds()); }
void Down(Driver& driver, Arguments& arguments, Json&) { driver.Down(arguments.Point()); }
void Move(Driver& driver, Arguments& arguments, Json&) { driver.Move(arguments.Point()); }
void Up(Driver& driver, Arguments&, Json&) { driver.Up(); }
void Tap(Driver& driver, Arguments& arguments, Json&) { driver.Tap(arguments.Point()); }
void Wheel(Driver& driver, Arguments& arguments, Json&) { driver.Wheel(static_cast<float>(arguments.Number())); }
// The whole remainder is the name, so a control can be found by a text with spaces in it.
void Click(Driver& driver, Arguments& arguments, Json&) { driver.Click(arguments.Rest()); }
void Type(Driver& driver, Arguments& arguments, Json&) { driver.Type(arguments.Rest()); }

void Drag(Driver& driver, Arguments& arguments, Json&) {
    // Read into locals because the order in which function arguments are evaluated is unspecified,
    // and the two points could change places. For "0 0 100 200 0.5" the fifth word is left for the
    // duration.
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    driver.Drag(from, to, arguments.IsEmpty() ? Driver::kDragSeconds : arguments.Seconds());
}

void Press(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    const std::optional<Key> key = KeyNamed(name);
    // Refused before the driver is called, so an unknown name costs no frame.
    if (!key) throw std::invalid_argument(fmt::format("unknown key {}", name));
    driver.Press(*key);
}

constexpr Command kCommands[] = {
    {"wait", "S", "run S seconds of frames", Wait},
    {"down", "X Y", "press the pointer", Down},
    {"move", "X Y", "move the pointer", Move},
    {"up", "", "release the pointer", Up},
    {"tap", "X Y", "down, then up", Tap},
    {"drag", "X Y X Y [S]", "down, move evenly for S seconds, up", Drag},
    {"wheel", "NOTCHES", "turn the wheel where the pointer is", Wheel},
    {"click", "NAME...", "tap a control: Type.Operation, Type.field, its path's end or its text", Click},
    {"key", "NAME", "press a key: escape, enter, backspace, x", Press},
    {"type", "TEXT...", "enter text", Type},
};

}  // namespace

std::span<const Command> InputCommands() { return kCommands; }

}  // namespace playtest
