// What the quality levels cost on a stand-in for a full level. Run with LP_NUM_THREADS=2.

#include "engine/core/asset_folder.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/templates.hpp"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

constexpr gpu::Size kFrameSize{540, 960};
// Fills the block that BuildLevel lays out: 2 across, 2 high and 7 deep.
constexpr int kItems = 28;

// The scenery that stays the same at every quality level. It is kept in the code, so the load does
// not shift when the game's own scenes are edited.
constexpr const char* kStreet = R"({"name": "Street", "children": [
  {"name": "Main Camera", "Camera": {}, "OrbitRig": {"yaw": -13, "anchorOffset": [1.4, 0, 1.3]}},
  {"name": "Ground", "ModelRenderer": {"castShadows": false, "model": {"at": [1.5, -1.7, 0], "parts": [
    {"box": [14, 0.1, 120], "at": [2, 0, 0], "color": "road"},
    {"box": [2, 0.3, 120], "at": [-6, 0, 0], "color": "cream-10"},
    {"box": [30, 0.2, 120], "at": [-22, 0, 0], "color": "grass"},
    {"box": [0.2, 0.14, 1.5], "at": [4, 0, -12], "color": "cream", "repeat": {"count": 20, "step": [0, 0, 3]}}]}}},
  {"name": "Houses", "ModelRenderer": {"model": {
    "at": [-11, -1.6, 0], "repeat": {"count": 8, "step": [0, 0, 6]}, "color": ["yellow", "teal", "pink"], "parts": [
    {"box": [4, 4, 5], "round": 0.1, "at": [0, 2, 0]},
    {"prism": [4.8, 2, 5.4], "at": [0, 5, 0], "color": "red"},
    {"box": [0.1, 1.2, 1], "round": 0.04, "at": [2, 2.4, 1.4], "mirror": "z", "color": "glass"},
    {"cylinder": [0.2, 2], "at": [4, 1, 2], "color": "darkwood"},
    {"sphere": 1.1, "at": [4, 2.6, 2], "color": "green"},
    {"sphere": 0.7, "at": [4.5, 2, 1.5], "color": "grass"}]}}},
  {"name": "Truck", "ModelRenderer": {"model": {"at": [1.5, -0.5, 4], "color": "red", "parts": [
    {"box": [4, 0.1, 9], "at": [0, -0.05, 0], "color": "cream"},
    {"box": [4.4, 0.5, 9.3], "round": 0.12, "at": [0, -0.3, 0]},
    {"box": [0.14, 4, 9], "at": [-2.07, 2, 0], "color": "white"},
    {"box": [4.2, 4, 0.14], "at": [0, 2, 4.57], "color": "white"},
    {"box": [0.3, 0.3, 9.3], "round": 0.12, "at": [-2.07, 4, 0]},
    {"cylinder": [0.6, 0.5], "round": 0.15, "at": [2.1, -0.55, 3], "turn": [0, 0, 90], "mirror": "xz", "color": "ink"}]}}},
  {"name": "Shelf", "position": [2.7, -0.7, -3.6], "rotation": [0, -13, 0],
   "ModelRenderer": {"model": {"box": [14, 0.4, 3], "round": 0.1, "color": "cream"}}}
]})";

// Returns the item that is being dragged.
Handle<Object> BuildLevel() {
    // Must come before Instantiate, which asks for the template by this path.
    Service<AssetFolder>().Provide("Assets/street.template.json", kStreet);
    const Handle<Object> street = Instantiate("Assets/street.template.json");
    const std::vector<std::string> models = Service<AssetFolder>().List("Assets/Models/Items", ".model.json");
    Handle<Object> item;
    for (int index = 0; index < kItems; ++index) {
        item = Object::Create("Item", street);
        const Handle<ModelRenderer> renderer = item->Add<ModelRenderer>();
        // Spreads the picks evenly over the list, however long it is: 56 models give 0, 2, 4 up to
        // 54, and 14 models are used twice each. The product must be taken before the division,
        // since index / kItems alone is always 0. The last index, 27, still stays below the size.
        renderer->SetModel(models[index * models.size() / kItems]);
        // Shrinks an item wider than 2 units to the spacing of the grid and never enlarges one: a
        // width of 4 gives 0.5, a width of 1 stays at 1. The bounds are those of the model, so
        // SetModel has to come first.
        item->SetLocalScale(std::min(1.0F, 2 / renderer->LocalBounds().Size().x));
        // The index counts across, then up, then along the truck. Item 13 gives 1, 0 and 3, so it
        // stands at (2, 0, 1); the rows run from z 7 down to -5.
        item->SetPosition(Vec3(index % 2 * 2, index / 2 % 2 * 2, 7 - index / 4 * 2));
    }
    // After the loop this is the last item made, at (2, 2, -5). It alone gets an outline, as the
    // one being dragged.
    item->Add<Outline>();
    return item;
}

void DrawLevel(benchmark::State& state) {
    const Window window(Window::Kind::Offscreen);
    const Runtime runtime;
    // The benchmark's argument is the quality level, so each level has a result of its own.
    Service<Quality>().SetLevel(static_cast<int>(state.range(0)));
    const Handle<Object> dragged = BuildLevel();
    Renderer& renderer = Service<Renderer>();
    const auto draw = [&] {
        // Something always moves, so that the sun's map is drawn anew round it in every frame.
        dragged->SetLocalEuler(dragged->LocalEuler() + kUp);
        renderer.DrawFrame(kFrameSize);
        renderer.Finish();
    };
    // The first frame is left out of the timing, so that one-time preparation does not weigh on
    // the average.
    draw();
    for ([[maybe_unused]] const auto iteration : state) draw();
    state.counters["draws"] = renderer.Stats().draws;
    state.counters["triangles"] = renderer.Stats().triangles;
}
// Process time adds up the processor time of all threads, so work done on the renderer's other
// threads is counted too. Real time is what sets the number of iterations. The range covers each
// level from 0 to the last.
BENCHMARK(DrawLevel)
    ->DenseRange(0, Quality::kLevelCount - 1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
