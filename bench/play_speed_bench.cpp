// How many times faster than real time the game plays without drawing: levels taken from a customer and packed by
// pointer on the virtual clock, as the tests and the level check in CI play them.

#include "app/launch_options.hpp"
#include "engine/core/clock.hpp"
#include "playtest/commands.hpp"
#include "playtest/driver.hpp"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void PlayWithoutDrawing(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    double played = 0;
    double spent = 0;
    for (auto _ : state) {
        playtest::Options options;
        options.launch.host.assetFolder = app::DefaultAssetFolder();
        options.launch.host.configPath = app::DefaultAssetFolder() + "/../config/classic.json";
        playtest::Driver driver(options);
        driver.Wait(3);
        const double startedAt = engine::Service<engine::Clock>().RealTime();
        const double startedAfter = ProcessorSeconds();
        for (int level = 0; level < levels; ++level) {
            for (const char* command :
                 {"click ClientManager.SelectClient", "wait 2", "solve", "wait 3", "click Continue", "wait 3"}) {
                const engine::Json answer = playtest::RunCommand(driver, command);
                if (!answer.At("ok").AsBool()) state.SkipWithError(answer.At("error").AsString().c_str());
            }
        }
        played += engine::Service<engine::Clock>().RealTime() - startedAt;
        spent += ProcessorSeconds() - startedAfter;
    }
    state.counters["times_real_time"] = played / spent;
}
BENCHMARK(PlayWithoutDrawing)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
