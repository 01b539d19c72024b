// The cost of one frame of a busy scene: 2,000 nodes, each with a behaviour that updates, and 50
// routines waiting on frames and seconds.
#include <benchmark/benchmark.h>

#include "bench/engine/BusyScene.h"

namespace {

using EngineBench::Spinner;

void BM_StepBusyScene(benchmark::State& state) {
    Engine::World world;
    std::vector<Spinner*> spinners;
    EngineBench::BuildScene(spinners);
    EngineBench::StartPulses(spinners, 50);
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    state.counters["nodes"] = static_cast<double>(spinners.size());
    state.counters["routines"] = static_cast<double>(world.Routines().RunningCount());
}
BENCHMARK(BM_StepBusyScene)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
