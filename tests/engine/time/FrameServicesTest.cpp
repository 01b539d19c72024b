// Per-frame engine services: order, removal by token, changes while running, failures.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

struct Early : Engine::Behaviour {
    std::vector<std::string>* log;
    void Start() override { log->push_back("Start"); }
};

TEST(FrameServices, RunInOrderOncePerFrameBeforeTheBehaviours) {
    Engine::World world;
    std::vector<std::string> log;
    Engine::Node::Create("Node")->AddComponent<Early>()->log = &log;
    world.Services().Add(
        "web", [&] { log.push_back("web@" + std::to_string(Engine::Time().FrameCount())); });
    world.Services().Add("audio", [&] { log.push_back("audio"); });
    world.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"web@1", "audio", "Start"}));
}

TEST(FrameServices, ChangesMadeWhileRunningTakeEffectSafely) {
    Engine::World world;
    Engine::FrameServices& services = world.Services();
    std::vector<std::string> log;
    Engine::FrameServices::Token second = 0;
    services.Add("first", [&] {
        log.push_back("first");
        services.Remove(second);
        services.Add("added", [&] { log.push_back("added"); });
    });
    second = services.Add("second", [&] { log.push_back("second"); });
    world.Step(0.1f);
    world.Step(0.1f);
    // The service added each frame by "first" runs from the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added"}));
    EXPECT_EQ(services.Count(), 3u);
}

TEST(FrameServices, AFailingServiceIsLoggedByNameAndTheRestRun) {
    Engine::LogRecorder recorder;
    Engine::World world;
    int runs = 0;
    auto token = world.Services().Add("web", [] { throw std::runtime_error("socket gone"); });
    world.Services().Add("audio", [&] { ++runs; });
    world.Step(0.1f);
    EXPECT_TRUE(recorder.Contains(Engine::LogLevel::Error,
                                  "[Engine] frame service \"web\" failed: socket gone"));
    world.Services().Remove(token);
    world.Step(0.1f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(world.Services().Count(), 1u);
}

}  // namespace
