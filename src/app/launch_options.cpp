/*
 * Reads the shared command line options and finds the folders to use when none is named. CLI11
 * writes each value straight into LaunchOptions, so what is set there beforehand serves as the
 * default. The asset folder is looked for from the executable, the data folder from the
 * environment.
 */
#include "app/launch_options.hpp"

#include "engine/platform/application.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdlib>
#include <filesystem>

namespace app {

namespace fs = std::filesystem;

std::optional<int> ParseCommandLine(CLI::App& program, LaunchOptions& options, int count, char** arguments) {
    engine::HostOptions& host = options.host;
    // Set before parsing, which overwrites it only when --assets is given.
    host.assetFolder = DefaultAssetFolder();
    program.set_version_flag("--version", program.get_name() + " " + engine::Application::Version(),
                             "Print the version and exit");
    program.add_option("--data-dir", host.dataFolder, "Keep the saved game in this folder")->type_name("DIR");
    program.add_option("--assets", host.assetFolder, "Use this Assets folder")->type_name("DIR");
    // A missing file is refused while parsing. The blank description keeps the check's own wording
    // out of the help text.
    program.add_option("--config", host.configPath, "Use this remote configuration")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    program.add_option("--scene", options.scene, "Open this scene of Assets/Scenes")->type_name("NAME");
    program.add_flag("--debug", host.debug, "Switch on the debug panel, the cheats and the debug log");
    try {
        program.parse(count, arguments);
    } catch (const CLI::ParseError& outcome) {
        // Help and version arrive here as exceptions as well. For them exit prints the text and
        // returns 0, so a code of 0 also tells the caller to stop.
        return program.exit(outcome);
    }
    return std::nullopt;
}

std::string DefaultAssetFolder() {
    std::error_code ignored;
    // This link names the running executable, so the result does not hang on the working
    // directory. If it cannot be read, the path is empty and the tries below are relative.
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // Installed under a prefix; then built in build/<preset>.
    for (const char* way : {"../share/snugload/Assets", "../../Assets"}) {
        // Normalising removes the dots: /usr/bin leads to /usr/share/snugload/Assets.
        if (fs::is_directory(folder / way, ignored)) return (folder / way).lexically_normal();
    }
    return "Assets";
}

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value counts as unset, as the XDG rules ask, and HOME is tried next.
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "snugload";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local/share/snugload";
    throw std::runtime_error("HOME is not set, so there is no place for the saved game: give one with --data-dir");
}

}  // namespace app
