// The cost of one frame of a busy scene: 2,000 nodes, each with a behaviour that updates, and 50
// routines waiting on frames and seconds.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace {

struct Spinner : Engine::Behaviour {
    float angle = 0;
    void Update() override { angle += 90.0f * Engine::Time().DeltaTime(); }
};

Engine::Routine Pulse(Engine::Node* node) {
    for (int frame = 0;; ++frame) {
        if (frame % 2 == 0)
            co_await Engine::NextFrame();
        else
            co_await Engine::WaitSeconds(0.05);
        node->SetLocalScale({1.0f + 0.01f * static_cast<float>(frame % 10), 1, 1});
    }
}

// 20 screens of 100 nodes: a root, nine rows, ten cells in each row.
void BuildScene(std::vector<Spinner*>& spinners) {
    for (int screen = 0; screen < 20; ++screen) {
        Engine::Node* root = Engine::Node::Create("Screen" + std::to_string(screen));
        spinners.push_back(root->AddComponent<Spinner>());
        for (int row = 0; row < 9; ++row) {
            Engine::Node* line = Engine::Node::Create("Row" + std::to_string(row), root);
            spinners.push_back(line->AddComponent<Spinner>());
            for (int cell = 0; cell < 10; ++cell)
                spinners.push_back(Engine::Node::Create("Cell", line)->AddComponent<Spinner>());
        }
    }
}

void BM_StepBusyScene(benchmark::State& state) {
    Engine::World world;
    std::vector<Spinner*> spinners;
    BuildScene(spinners);
    for (int i = 0; i < 50; ++i) spinners[i * 40]->StartRoutine(Pulse(spinners[i * 40]->GetNode()));
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    state.counters["nodes"] = static_cast<double>(spinners.size());
    state.counters["routines"] = static_cast<double>(world.Routines().RunningCount());
}
BENCHMARK(BM_StepBusyScene)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
