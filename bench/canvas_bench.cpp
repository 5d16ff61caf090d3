/*
 * Times the drawing of one offscreen screen full of tiles and reports an error when its graphics
 * stop sharing draw calls. The screen is built once: AddTile hangs a masked plate, an icon and a
 * label on the canvas object for each cell of a grid. The timed loop then only draws, and the
 * renderer's statistics are read after it.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/core/asset_folder.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/plate.hpp"

namespace engine {
namespace {

// 5 by 16 makes 80 tiles, and three graphics on each give the 240 in the benchmark's name.
constexpr int kColumns = 5;
constexpr int kRows = 16;
constexpr int kMostDraws = 10;

Object& Place(Object& parent, Vec2 at, Vec2 size) {
    Object& object = *Object::Create("Part", &parent);
    object.SetAnchoredPosition(at);
    object.SetSize(size);
    return object;
}

/// A masked plate with an icon and an outlined label on it: three graphics.
void AddTile(Object& screen, int number, const Sprite& icon) {
    // Centres the grid on the parent: columns run from -2 to 2 and rows from -7.5 to 7.5. Tile 7
    // is in column 2 and row 1, so its cell is (0, -6.5) and it lands at (0, -767).
    const Vec2 cell(number % kColumns - 2, number / kColumns - 7.5F);
    Object& tile = Place(screen, cell * Vec2{212, 118}, {200, 104});
    tile.Add<Mask>();
    tile.Add<Plate>([](Plate& plate) {
        plate.color = Color::Parse("blue");
        plate.border = plate.gloss = 6;
        plate.lip = plate.shadow = 10;
    });
    Place(tile, {-56, 4}, {70, 70}).Add<Image>()->sprite = icon;
    Place(tile, {36, 4}, {110, 70}).Add<Label>([&](Label& label) {
        // Even tiles use Latin letters and odd ones a Chinese character, so the labels need glyphs
        // of both scripts.
        label.text = fmt::format("{}{}", number % 2 == 0 ? "No" : "第", number);
        label.outline = 6;
    });
}

void ScreenOf240Graphics(benchmark::State& state) {
    Runtime runtime;
    runtime.Emplace<Window>(Window::Kind::Offscreen);
    Object& screen = *Object::Create("Screen");
    screen.Add<Canvas>();
    const std::vector<std::string> icons = Service<AssetFolder>().List("Assets/UI/Icons");
    // The remainder starts the icon list again when it holds fewer than 80 names.
    for (int number = 0; number < kColumns * kRows; ++number)
        AddTile(screen, number, Sprite(icons.at(number % icons.size())));

    Renderer& renderer = Service<Renderer>();
    const auto draw = [&] {
        renderer.DrawFrame({540, 960});
        renderer.Finish();
    };
    // One frame is drawn before the loop, so that work done only for the first frame is not timed.
    draw();
    for ([[maybe_unused]] auto frame : state) draw();

    state.counters["draws"] = renderer.Stats().draws;
    state.counters["triangles"] = renderer.Stats().triangles;
    if (renderer.Stats().draws > kMostDraws) state.SkipWithError("the screen is no longer batched");
}
BENCHMARK(ScreenOf240Graphics)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
