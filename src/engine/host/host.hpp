#pragma once

#include "engine/core/runtime.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Window;

struct HostOptions {
    std::string assetFolder = "Assets";
    /// These three become the run's `Application` settings.
    std::string dataFolder;
    std::string configPath;
    bool debug = false;
    /// With a title the run is a player's: it has a window and sound, and the machine's time, facts and chance.
    /// Without one it is the same on every machine, and needs no display.
    std::optional<std::string> windowTitle;
};

/// Owns one run of the engine, from bringing its services up to the last save.
class Host {
public:
    /// Makes its runtime the current one. Throws one line for the player when the run cannot start: no assets, no
    /// font, no display, or a data folder that is in use.
    explicit Host(const HostOptions& options);
    ~Host();

    /// The window, with its context made current. A run without one gets an offscreen one at the first call.
    Window& Graphics();

    /// Runs one frame, all but the drawing.
    void Step(double seconds);

    bool IsPaused() const { return _paused; }
    /// Tells the game of a change and saves what it writes in answer, since no frame may ever follow.
    void SetPaused(bool paused);
    /// Tells the game that it ends, takes its scenes down and saves. Only the first call counts.
    void Quit();

private:
    void MeetPlayer(const std::string& title);

    // Before the runtime, so that the context outlives the services that hold GL objects.
    std::unique_ptr<Window> _window;
    Runtime _runtime;
    bool _paused = false;
    bool _hasQuit = false;
};

}  // namespace engine
