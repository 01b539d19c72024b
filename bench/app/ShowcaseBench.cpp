// The showcase at 540 x 960 in the software renderer: from nothing to its first painted frame,
// and its steady frames, with and without painting, so the cost of drawing stands apart; beside
// the steady frames, the system calls each makes (goal: none).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/app/RunningGame.h"
#include "bench/app/SystemCallCount.h"
#include "engine/resources/Resources.h"

namespace {

App::Options Headless() {
    App::Options options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "ballsort-bench";
    options.showcase = true;
    return options;
}

// The showcase's first frame, painted.
struct RunningShowcase : Bench::RunningGame {
    explicit RunningShowcase(const App::Options& options) : RunningGame(options) {
        world.RunFrame(1.0 / 60);
        painter.Paint(world);
    }
};

using Bench::StartUp;

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const App::Options options = Headless();
    StartUp(options);
    for (auto _ : state) {
        Engine::Resources::Shared().Clear();
        RunningShowcase showcase(options);
        benchmark::DoNotOptimize(showcase.world.Roots().size());
    }
    App::ShutDown();
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SteadyFrame(benchmark::State& state) {
    const bool paint = state.range(0) != 0;
    const App::Options options = Headless();
    StartUp(options);
    {
        RunningShowcase showcase(options);
        Bench::RunCountedFrames(state, [&] {
            showcase.world.RunFrame(1.0 / 60);
            if (paint) showcase.painter.Paint(showcase.world);
        });
    }
    App::ShutDown();
}
BENCHMARK(BM_SteadyFrame)->ArgName("painted")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
