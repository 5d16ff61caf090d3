/*
 * Brings up the services of one run in a fixed order, steps them frame by frame and ends with a
 * last save. A window title adds the parts that depend on the machine: window, speakers, device
 * facts, wall time and a random seed. `Step`, `SetPaused` and `Quit` each enter this host's
 * runtime before they ask for a service.
 */
#include "engine/host/host.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/asset_folder.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/log_feed.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/stores.hpp"
#include "engine/platform/window.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text/fonts.hpp"

#include <chrono>
#include <ctime>
#include <random>

namespace engine {
namespace {

constexpr std::string_view kPaletteAddress = "Assets/palette.json";
constexpr std::string_view kIconAddress = "Assets/icon.svg";

void OpenAssets(const std::string& folder) {
    auto& assets = Service<AssetFolder>();
    assets.SetRoot(folder);
    // Looks for one file that the folder must have, so a wrong path fails at the start with advice
    // for the player.
    if (!assets.Exists(kPaletteAddress)) {
        throw std::runtime_error(fmt::format("There is no Assets folder at {}: give its place with --assets", folder));
    }
}

void FollowMachineTime(Clock& clock) {
    clock.SetWallSource(
        [] { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); });
    // `tm_gmtoff` counts seconds east of UTC, so UTC+2 gives 7200. It is read once, at the start.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    clock.SetUtcOffset(static_cast<int>(local.tm_gmtoff));
}

}  // namespace

Host::Host(const HostOptions& options) {
    if (options.debug) Log::SetConsoleLevel(LogLevel::Debug);
    Service<LogFeed>();
    Service<Application>() = {.dataFolder = options.dataFolder,
                              .configPath = options.configPath,
                              .debug = options.debug,
                              .interactive = options.windowTitle.has_value()};
    OpenAssets(options.assetFolder);
    // Services go in the reverse order of their making, so whatever is made later can still save as it goes.
    Service<Preferences>();
    Service<SaveFile>();
    Service<Fonts>();
    Service<Input>();
    if (options.windowTitle) MeetPlayer(*options.windowTitle);
}

Host::~Host() {
    Guarded("quitting", [this] {
        // GL calls act on whichever context is current, so this run's must be current before its
        // scenes and, after this body, its services go.
        if (_window) _window->MakeCurrent();
        Quit();
    });
}

void Host::MeetPlayer(const std::string& title) {
    _window = std::make_unique<Window>(Window::Kind::Visible, title);
    if (const auto& assets = Service<AssetFolder>(); assets.Exists(kIconAddress))
        _window->SetIcon(assets.Read(kIconAddress));
    Service<Audio>().OpenSpeakers();
    Service<Device>().Detect();
    FollowMachineTime(Service<Clock>());
    std::random_device entropy;
    // The distribution draws from the device as often as 64 bits need, since one draw gives an
    // `unsigned int`.
    Service<Random>().Seed(std::uniform_int_distribution<std::uint64_t>()(entropy));
}

Window& Host::Graphics() {
    if (!_window) _window = std::make_unique<Window>(Window::Kind::Offscreen);
    _window->MakeCurrent();
    return *_window;
}

void Host::Step(double seconds) {
    const Runtime::Scope scope(_runtime);
    Service<FrameLoop>().Step(seconds);
}

void Host::SetPaused(bool paused) {
    // The main loop calls this on every turn, so only a change may get past here to the world and
    // the saves.
    if (std::exchange(_paused, paused) == paused) return;
    const Runtime::Scope scope(_runtime);
    Service<World>().Pause(paused);
    Service<Saves>().Commit();
}

void Host::Quit() {
    // The flag is set before the work, so the destructor's call does nothing after an explicit
    // `Quit`, even one that threw midway.
    if (std::exchange(_hasQuit, true)) return;
    const Runtime::Scope scope(_runtime);
    Service<World>().Quit();
    Service<Saves>().Commit();
}

}  // namespace engine
