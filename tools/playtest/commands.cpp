/*
 * Finds the command that a line names, checks its argument count, runs it and turns the outcome
 * into a JSON answer. The tables of the command files are searched through `kTables`, which also
 * gives the help its order. A standard exception from parsing, lookup, the command or the final
 * dump becomes an answer with "ok" false.
 */
#include "playtest/commands.hpp"

#include <fmt/core.h>

#include <array>

using engine::Json;

namespace playtest {
namespace {

constexpr std::array kTables{InputCommands,   InspectionCommands, DeviceCommands,
                             DrawingCommands, LevelCommands,      MonkeyCommands};

// The first match in table order wins, so a repeated name would hide the later command. The
// reference outlives the span it came from, so a table needs static storage.
const Command& FindCommand(const std::string& name) {
    for (const auto table : kTables) {
        for (const Command& command : table()) {
            if (command.name == name) return command;
        }
    }
    throw std::invalid_argument(fmt::format("unknown command {}", name));
}

// Before the command runs, so that a mistyped line has no effect at all.
void CheckCount(const Command& command, int count) {
    // The usage text is counted as if it were arguments. "FILE [W H]" needs one word, the part
    // before the bracket, and takes at most three. Without a bracket `find` gives npos, and the
    // whole text is required.
    const int required = Arguments(command.usage.substr(0, command.usage.find('['))).Count();
    const bool openEnded = command.usage.find("...") != std::string_view::npos;
    if (count < required || (count > Arguments(command.usage).Count() && !openEnded)) {
        throw std::invalid_argument(fmt::format("usage: {} {}", command.name, command.usage));
    }
}

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
    try {
        Arguments arguments(line);
        const Command& command = FindCommand(arguments.Word());
        CheckCount(command, arguments.Count());
        // Starts as a success to which the command adds its own keys. On failure this object is
        // dropped, partial results included.
        Json answer = Json::Object{{"ok", true}};
        command.run(driver, arguments, answer);
        // An answer that cannot be written is this command's failure, and must not end the script.
        answer.Dump();
        return answer;
    } catch (const std::exception& error) {
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

std::string CommandHelp() {
    std::string help;
    for (const auto table : kTables) {
        for (const Command& command : table()) {
            help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.usage), command.summary);
        }
    }
    return help;
}

}  // namespace playtest
