#pragma once

#include "engine/host/host.hpp"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

/// What the game and the playtest tool both take from their command lines.
struct LaunchOptions {
    engine::HostOptions host;
    /// Empty for the ordinary start.
    std::string scene;
};

/// Adds the shared options to a program's own and reads them all into their variables. Gives an exit code when the
/// program has nothing more to do: the options were wrong, or asked only for help or the version.
std::optional<int> ParseCommandLine(CLI::App& program, LaunchOptions& options, int count, char** arguments);

/// The content that came with this executable, whether it is installed or lies in a build folder.
std::string DefaultAssetFolder();
/// The player's folder under the XDG data home. Throws when the environment names no home.
std::string DefaultDataFolder();

}  // namespace app
