/*
 * Draws frames for pictures and measurements, and reports the memory in use. `shot`, `stats` and
 * `bench` get their renderer through `ReadyRenderer`, while `memory` needs none. `stats` and
 * `shot` draw the game as it stands, without a step, whereas `bench` advances it by one step for
 * each frame it times.
 */
#include "playtest/commands.hpp"

#include "engine/core/log_feed.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>

using namespace engine;

namespace playtest {
namespace {

constexpr gpu::Size kPictureSize{540, 960};
constexpr int kLargestSide = 4096;
constexpr int kMostFrames = 1'000'000;

// The host is asked for its graphics before the renderer is looked up. The result is unused: the
// call is there for its effect, so keep this order.
Renderer& ReadyRenderer(Driver& driver) {
    driver.GetHost().Graphics();
    return Service<Renderer>();
}

// The steady clock does not jump when the system time is set. Its origin means nothing, so use
// just the difference between two readings.
double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

constexpr double kBytesPerMib = 1024.0 * 1024.0;

// A line of /proc/self/status, such as "VmRSS:   123456 kB", in MiB.
double StatusMib(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, so that a key does not match a longer name that begins
        // with it. `stod` skips the blanks and stops before "kB"; 123456 kB gives 120.5625 MiB.
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':')
            return std::stod(line.substr(key.size() + 1)) * 1024 / kBytesPerMib;
    }
    // Also the result when the status file cannot be opened.
    return 0;
}

// What the program has allocated and not yet freed, whether from the heap's arenas or mapped on its own.
double LiveHeapMib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMib;
}

void Shot(Driver& driver, Arguments& arguments, Json&) {
    const std::string path = arguments.Word();
    gpu::Size size = kPictureSize;
    if (!arguments.IsEmpty()) {
        // A width without a height passes the count check, then fails at the second read, before
        // anything is drawn.
        size.x = arguments.Whole(1, kLargestSide);
        size.y = arguments.Whole(1, kLargestSide);
    }
    ReadyRenderer(driver).Screenshot(size).SavePng(path);
}

void Stats(Driver& driver, Arguments&, Json& answer) {
    Renderer& renderer = ReadyRenderer(driver);
    // Drawn first, so that the renderer's counts describe the present state of the game.
    renderer.DrawFrame(kPictureSize);
    answer.Set("draws", renderer.Stats().draws);
    answer.Set("triangles", renderer.Stats().triangles);
    answer.Set("objects", Service<World>().ObjectCount());
    answer.Set("exceptions", Service<LogFeed>().exceptionCount);
}

// Apart from `stats`, whose answers a seed repeats.
void Memory(Driver&, Arguments&, Json& answer) {
    answer.Set("resident_mib", StatusMib("VmRSS"));
    answer.Set("peak_resident_mib", StatusMib("VmHWM"));
    answer.Set("heap_mib", LiveHeapMib());
}

void Bench(Driver& driver, Arguments& arguments, Json& answer) {
    const int count = arguments.Whole(1, kMostFrames);
    Renderer& renderer = ReadyRenderer(driver);
    // Shaders are compiled and glyphs rasterised once a run, which a player has long behind them. This frame is
    // drawn whole, so its draws count with the rest.
    renderer.DrawFrame(kPictureSize);
    renderer.Finish();
    // The maxima begin with the untimed frame's counts, so they cover N + 1 drawn frames, while
    // the timings cover N.
    RenderStats most = renderer.Stats();

    std::vector<double> logic;
    std::vector<double> frames;
    for (int frame = 0; frame < count; ++frame) {
        const double start = Milliseconds();
        driver.Step();
        logic.push_back(Milliseconds() - start);
        renderer.DrawFrame(kPictureSize);
        renderer.Finish();
        // Measured from the same start as the logic time, so it includes the step, the drawing and
        // `Finish`.
        frames.push_back(Milliseconds() - start);
        most.draws = std::max(most.draws, renderer.Stats().draws);
        most.triangles = std::max(most.triangles, renderer.Stats().triangles);
    }
    std::sort(logic.begin(), logic.end());
    std::sort(frames.begin(), frames.end());
    // The median, or the upper of the middle two: with 4 frames, index 2 is the third smallest. A
    // count of at least 1 keeps the index valid. The lists are sorted apart, so both medians may
    // come from different frames.
    answer.Set("logic_ms", logic[count / 2]);
    answer.Set("frame_ms", frames[count / 2]);
    answer.Set("worst_ms", frames.back());
    answer.Set("most_draws", most.draws);
    answer.Set("most_triangles", most.triangles);
}

constexpr Command kCommands[] = {
    {"shot", "FILE [W H]", "draw the frame to a PNG, 540x960 unless given", Shot},
    {"stats", "", "draw the frame, and count draws, triangles, objects and exceptions", Stats},
    {"memory", "", "the resident memory, its peak, and the heap in use, in MiB", Memory},
    {"bench", "N", "run, draw and time N frames; the most draws and triangles in one of them", Bench},
};

}  // namespace

std::span<const Command> DrawingCommands() { return kCommands; }

}  // namespace playtest
