// The cost of one frame with 300 running tweens on the engine benchmarks' busy scene (2,000 nodes
// with updating behaviours and 50 routines), and of the tweens alone on 2,000 plain nodes. The mix
// is the game's: bobbing moves, pulsing scales, spins, counters and looping sequences.
#include <benchmark/benchmark.h>

#include "bench/engine/BusyScene.h"
#include "engine/tween/Tweens.h"

namespace {

using Engine::LoopType;
namespace Tweens = Engine::Tweens;

constexpr int RUNNING_TWEENS = 300;

// Starts RUNNING_TWEENS endless tweens on every sixth node; a sequence counts as one.
void StartTweens(const std::vector<Engine::Node*>& nodes, float& counter) {
    for (int i = 0; i < RUNNING_TWEENS; ++i) {
        // With 2,000 nodes the last index is 299 * 6 = 1794, so no node gets two tweens; below
        // 1,795 nodes the remainder wraps round and some are shared. An empty list would divide by
        // zero.
        Engine::Node* node = nodes[(i * 6) % nodes.size()];
        // Lengths run from 0.5 to 0.99 seconds, so the loops do not all turn over on the same
        // frame.
        const float length = 0.5f + 0.01f * static_cast<float>(i % 50);
        // Of every ten tweens five are moves, two scales, and one each a spin, a counter and a
        // sequence: 150, 60, 30, 30 and 30 of the 300.
        switch (i % 10) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
                Tweens::LocalMove(node, {0, 40, 0}, length)
                    .SetRelative()
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            case 5:
            case 6:
                Tweens::Scale(node, 1.1f, length)
                    .SetEase(Engine::Ease::InBack)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            case 7:
                Tweens::LocalRotate(node, {0, 0, 360}, length)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1);
                break;
            case 8:
                // The callback holds a reference to the caller's counter, which must stay alive
                // for as long as the world is stepped.
                Tweens::Value(0, 100, length, [&counter](float v) { counter = v; })
                    .SetLoops(-1)
                    .SetTarget(node);
                break;
            default: {
                // The move is joined to the scale back to 1, so the two run together. One pass
                // lasts twice the length plus the pause: for i = 9 that is 2 * 0.59 + 0.2 = 1.38
                // seconds.
                Engine::Sequence sequence = Engine::Sequence::Create();
                sequence.Append(Tweens::Scale(node, 1.2f, length))
                    .Append(Tweens::Scale(node, 1.0f, length))
                    .Join(Tweens::LocalMove(node, {5, 0, 0}, length).SetRelative())
                    .AppendCallback([&counter] { counter += 1; })
                    .AppendInterval(0.2f)
                    .SetLoops(-1);
            }
        }
    }
}

std::vector<Engine::Node*> NodesOf(const std::vector<EngineBench::Spinner*>& spinners) {
    std::vector<Engine::Node*> nodes;
    for (auto* spinner : spinners) nodes.push_back(spinner->GetNode());
    return nodes;
}

void BM_StepBusySceneWithTweens(benchmark::State& state) {
    Engine::World world;
    std::vector<EngineBench::Spinner*> spinners;
    EngineBench::BuildScene(spinners);
    // 2,000 spinners over 50 routines puts one on every 40th node.
    EngineBench::StartPulses(spinners, 50);
    float counter = 0;
    StartTweens(NodesOf(spinners), counter);
    // One step before timing, so what the first frame does to get tweens and routines going stays
    // out of the result.
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    benchmark::DoNotOptimize(counter);
    state.counters["nodes"] = static_cast<double>(spinners.size());
    state.counters["tweens"] = RUNNING_TWEENS;
}
BENCHMARK(BM_StepBusySceneWithTweens)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Tweens land on the same indices as in the busy scene, but these nodes have no behaviours,
// routines or parents, which leaves mainly the tweens' own cost.
void BM_StepTweensOnPlainNodes(benchmark::State& state) {
    Engine::World world;
    std::vector<Engine::Node*> nodes;
    for (int i = 0; i < 2000; ++i) nodes.push_back(Engine::Node::Create("Cell"));
    float counter = 0;
    StartTweens(nodes, counter);
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    benchmark::DoNotOptimize(counter);
    state.counters["tweens"] = RUNNING_TWEENS;
}
BENCHMARK(BM_StepTweensOnPlainNodes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
