/*
 * Runs the game from a script on standard input. The command line fills the options first, since
 * the driver is built from them, and then one driver serves all the lines in order, so each
 * command finds the game as the last one left it. An exception that gets out of this ends the run
 * with a failure code.
 */
#include "engine/core/log.hpp"
#include "playtest/commands.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdlib>
#include <ctime>
#include <iostream>

namespace {

// Takes the text as UTC whatever the machine's time zone, so 1970-01-02T00:00:00 gives 86400.
// Anything after the seconds, even a "Z", is refused.
double UnixSeconds(const std::string& text) {
    std::tm time{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (rest == nullptr || *rest != '\0')
        throw CLI::ValidationError("--clock", "expected a time like 2027-01-01T12:00:00");
    return static_cast<double>(timegm(&time));
}

int RunScript(int count, char** arguments) {
    CLI::App program("Plays the game by script: one command a line in, one line of JSON out.", "playtest");
    program.footer("Commands (points are on the 1080x1920 screen, y up):\n" + playtest::CommandHelp());
    playtest::Options options;
    program.add_option("--seed", options.seed, "Seed the game's chance and the monkey's")->type_name("N");
    program.add_option("--step", options.step, "The length of a frame; 1/60 unless given")
        ->check(CLI::Range(0.0001, 3600.0).description(""))
        ->type_name("SECONDS");
    program
        .add_option_function<std::string>(
            "--clock", [&](const std::string& text) { options.clock = UnixSeconds(text); }, "The UTC time at the start")
        ->type_name("2027-01-01T12:00:00");
    program.add_option("--memory", options.memoryMb, "The device's memory")->type_name("MB");
    if (const auto exitCode = app::ParseCommandLine(program, options.launch, count, arguments)) return *exitCode;

    playtest::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // A '#' marks a comment only as the very first character of the line.
        if (playtest::Arguments(line).IsEmpty() || line.starts_with('#')) continue;
        // The flush of std::endl lets a script at the other end of a pipe read the answer before
        // it sends the next command.
        std::cout << playtest::RunCommand(driver, line).Dump() << std::endl;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        return RunScript(count, arguments);
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
