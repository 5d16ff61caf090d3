#include "engine/host/main_loop.hpp"

#include "engine/core/log.hpp"
#include "engine/host/frame_pacer.hpp"
#include "engine/host/host.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/pixel_rect.hpp"
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {
namespace {

// After a longer stall the game carries on from where it was, instead of leaping ahead.
constexpr double kLongestStep = 0.25;
constexpr double kPausedPollSeconds = 0.25;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// A frame in which nothing has changed is not shown again, and the window keeps showing the last, unless it may
// have lost that: it was covered, or the game was paused.
void Show(Window& window, Viewport& area, bool again, bool& bufferHolds) {
    const Viewport before = std::exchange(area, window.GameViewport());
    if (area.width != before.width) Log::Debug("Showing the game at {}x{}", area.width, area.height);
    auto& renderer = Service<Renderer>();
    const bool drawn = renderer.DrawFrame({area.width, area.height});
    const bool lost = window.TakeExposed() || again;
    if (!lost && !drawn && area == before) return;
    // In software a copy of the whole picture is dear, so a window that can show parts of its buffer keeps it and
    // is given only what changed.
    if (area == before && Renderer::DrawsInSoftware() && window.ShowsParts()) {
        window.ShowParts(renderer.Present(area, bufferHolds && !lost));
        bufferHolds = true;
    } else {
        // A new size reaches the buffer only with a swap, after which what it holds cannot be counted on.
        renderer.Present(area);
        window.Swap();
        bufferHolds = false;
    }
}

}  // namespace

void RunMainLoop(Host& host) {
    Window& window = host.Graphics();
    const auto& application = Service<Application>();
    FramePacer pacer;
    Viewport area;
    double lastFrame = Now();
    bool wasPaused = false;
    bool bufferHolds = false;

    while (!window.CloseRequested() && !application.quitRequested) {
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.Delay(Now(), application.targetFrameRate)));
        window.PollEvents(Service<Input>(), host.IsPaused() ? kPausedPollSeconds : 0);
        host.SetPaused(window.Minimised() || (!window.Focused() && !application.runInBackground));
        window.KeepDisplayAwake(application.keepDisplayAwake && !host.IsPaused());
        if (host.IsPaused()) {
            wasPaused = true;
            continue;
        }

        const double now = Now();
        host.Step(std::min(now - lastFrame, kLongestStep));
        lastFrame = now;
        Show(window, area, std::exchange(wasPaused, false), bufferHolds);
    }
}

}  // namespace engine
