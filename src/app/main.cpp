/*
 * Runs the game from the command line to its exit code, and turns an exception from any step of
 * Play into a logged error and a failing code.
 */
#include "app/launch_options.hpp"
#include "app/startup.hpp"
#include "engine/core/log.hpp"
#include "engine/host/main_loop.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdlib>

namespace {

int Play(int count, char** arguments) {
    CLI::App program("Pack a house into a moving truck.", "snugload");
    app::LaunchOptions options;
    if (const auto exitCode = app::ParseCommandLine(program, options, count, arguments)) return *exitCode;
    // Asked for only when --data-dir is absent: DefaultDataFolder throws without a home, and a
    // named folder must still work then.
    if (options.host.dataFolder.empty()) options.host.dataFolder = app::DefaultDataFolder();
    options.host.windowTitle = "Snugload";

    // The host is given the options here, so they must be complete by now.
    engine::Host host(options.host);
    app::Configure();
    app::StartGame(options.scene);
    engine::RunMainLoop(host);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        return Play(count, arguments);
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
