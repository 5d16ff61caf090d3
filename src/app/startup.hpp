#pragma once

#include <string>

namespace app {

/// Reads the remote configuration: the file that was asked for, or else the "full" preset beside the Assets folder.
/// Throws when the file that was asked for is missing or not JSON.
void Configure();

/// Starts the game in the current run, before its first frame: at the boot, or in the named scene. The program and
/// the playtest driver both start here. Throws `engine::AssetError` when the scene is missing or broken.
void StartGame(const std::string& scene);

}  // namespace app
