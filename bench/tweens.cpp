#include "engine/core/frame_loop.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/object.hpp"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

Tween StartTween(Object& object, int number) {
    switch (number % 4) {
        case 0: return TweenPosition(object, {1, 2, 3}, 1);
        case 1: return TweenLocalPosition(object, Axis::Y, 2, 1).SetEase(Ease::InOutSine);
        case 2: return TweenScale(object, 2, 1).SetEase(Ease::OutBack);
        default: return TweenRotation(object, {0, 90, 0}, 1);
    }
}

/// One frame of 5,000 objects, a tenth of which are tweened and carry the rest. Every world matrix is then read,
/// as drawing would. The budget is 0.5 ms.
void FrameWithTweens(benchmark::State& state) {
    constexpr int kTweens = 500;
    constexpr int kChildren = 9;
    Runtime runtime;
    std::vector<Handle<Object>> objects;
    for (int number = 0; number < kTweens; ++number) {
        const Handle<Object> parent = objects.emplace_back(Object::Create("Item"));
        StartTween(*parent, number).SetLoops(Tween::kForever, LoopType::Yoyo);
        for (int child = 0; child < kChildren; ++child) objects.push_back(Object::Create("Cube", parent));
    }
    for ([[maybe_unused]] auto frame : state) {
        Service<FrameLoop>().Step();
        for (const Handle<Object>& object : objects) benchmark::DoNotOptimize(object->Position());
    }
}
BENCHMARK(FrameWithTweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
