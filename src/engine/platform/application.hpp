#pragma once

#include <string>

namespace engine {

/// How this run was started, and what the game asks of the program around it. A service.
struct Application {
    static std::string Version();
    static std::string PlatformName() { return "Linux"; }

    /// Ends the run after this frame.
    void Quit() { quitRequested = true; }

    // Set before the first frame.

    /// Where the run keeps its files. Empty in a run that keeps nothing: the stores then live in memory.
    std::string dataFolder;
    /// The remote-configuration file; empty for the game's own choice.
    std::string configPath;
    /// Opens the debug panel, the cheats and the debug keys.
    bool debug = false;
    /// A player is there, so the run may touch the desktop: its clipboard and its browser.
    bool interactive = false;

    // Set by the game at any time.

    int targetFrameRate = 60;
    bool keepDisplayAwake = false;
    /// When false, losing the focus pauses the game, as minimising always does.
    bool runInBackground = true;
    bool quitRequested = false;
};

}  // namespace engine
