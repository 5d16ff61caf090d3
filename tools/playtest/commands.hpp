#pragma once

#include "engine/core/json.hpp"
#include "playtest/arguments.hpp"
#include "playtest/driver.hpp"

#include <span>

namespace playtest {

/// Runs one line of a script, and answers {"ok": true, ...} or {"ok": false, "error": ...}. Throws nothing.
engine::Json RunCommand(Driver& driver, std::string_view line);

/// One line for each command.
std::string CommandHelp();

struct Command {
    std::string_view name;
    /// The arguments, as in "FILE [W H]"; "..." stands for the rest of the line. Their count is checked against it.
    std::string_view usage;
    std::string_view summary;
    /// Adds what it has to tell to `answer`, and throws to fail.
    void (*run)(Driver& driver, Arguments& arguments, engine::Json& answer);
};

// Each file of commands offers its table here, and is named in the list in commands.cpp.
std::span<const Command> InputCommands();
std::span<const Command> InspectionCommands();
std::span<const Command> DeviceCommands();
std::span<const Command> DrawingCommands();
std::span<const Command> LevelCommands();
std::span<const Command> MonkeyCommands();

}  // namespace playtest
