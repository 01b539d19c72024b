// A level's worth of balls taken from the pool and given back, against making them afresh.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateReader.h"
#include "foundation/engine/pool/Pool.h"

namespace {

constexpr int BALLS = 60;

// The types are registered before the text is read, because the template names its components by
// type. Each ball is three nodes, so a level of 60 makes 180.
std::shared_ptr<const Engine::Template> BallTemplate() {
    Engine::RegisterEngineTypes();
    return std::make_shared<const Engine::Template>(Engine::ReadTemplate(R"({"name": "Ball",
        "components": [{"type": "RectTransform", "fields": {"sizeDelta": [80, 80]}}],
        "children": [{"name": "Shadow", "components": [{"type": "RectTransform"}]},
                     {"name": "Shine", "components": [{"type": "RectTransform"}]}]})",
                                                                         "Prefabs/Ball.json"));
}

void BM_PoolSpawnAndDespawnALevel(benchmark::State& state) {
    Engine::World world;
    const auto ball = BallTemplate();
    auto* pool = Engine::Node::Create("BallPool")->AddComponent<RHVUtility::Pool>();
    std::vector<Engine::Node*> balls(BALLS);
    for (auto _ : state) {
        // The first pass finds a new pool and has to make its balls; later passes can take back
        // those returned below.
        for (int i = 0; i < BALLS; ++i) balls[i] = pool->Spawn(ball, {float(i), 0, 0});
        // Returned in reverse, so the last ball taken is the first given back.
        for (int i = BALLS - 1; i >= 0; --i) pool->Despawn(balls[i]);
    }
    // One item is a ball taken and returned, which compares directly with the ball made and
    // destroyed below.
    state.SetItemsProcessed(state.iterations() * BALLS);
}
BENCHMARK(BM_PoolSpawnAndDespawnALevel);

void BM_InstantiateAndDestroyALevel(benchmark::State& state) {
    Engine::World world;
    const auto ball = BallTemplate();
    std::vector<Engine::Node*> balls(BALLS);
    for (auto _ : state) {
        for (int i = 0; i < BALLS; ++i) balls[i] = Engine::Instantiate(*ball);
        for (Engine::Node* node : balls) Engine::Destroy(node);
        // Timed on purpose, so that work Destroy leaves to the frame is counted too.
        world.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * BALLS);
}
BENCHMARK(BM_InstantiateAndDestroyALevel);

}  // namespace
