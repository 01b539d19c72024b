// Per-frame engine services: order by phase, removal by token, changes while running, failures.
#include <gtest/gtest.h>

#include "engine/application/ServiceHooks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/tween/TweenManager.h"

namespace {

struct Early : Engine::Behaviour {
    std::vector<std::string>* log;
    void Start() override { log->push_back("Start"); }
};

using Engine::ServicePhase;
using Names = std::vector<std::string>;

TEST(FrameServices, RunByPhaseThenInOrderOncePerFrameBeforeTheBehaviours) {
    Engine::World world;
    std::vector<std::string> log;
    Engine::Node::Create("Node")->AddComponent<Early>()->log = &log;
    const auto logged = [&log](std::string name) { return [&log, name] { log.push_back(name); }; };
    world.Services().Add(ServicePhase::Other, "audio", logged("audio"));
    world.Services().Add(ServicePhase::Tweens, "tweens", logged("tweens"));
    world.Services().Add(ServicePhase::WebAndResources, "web", [&] {
        log.push_back("web@" + std::to_string(Engine::Time().FrameCount()));
    });
    world.Services().Add(ServicePhase::Input, "input", logged("input"));
    world.Services().Add(ServicePhase::WebAndResources, "resources", logged("resources"));
    world.Step(0.1f);
    EXPECT_EQ(log, (Names{"input", "web@1", "resources", "tweens", "audio", "Start"}));
}

// The engine's own services, made in the reverse of the order they must run in: the first tween
// used to put the tweens ahead of input made later.
TEST(FrameServices, TheEngineServicesRunInputThenWebAndResourcesThenTweens) {
    Engine::World world;
    Engine::TweenManager::Current();
    world.Services().Add(ServicePhase::Other, "audio", [] {});
    Engine::ServiceHooks hooks(world);
    Engine::EventSystem events;
    EXPECT_EQ(world.Services().Names(),
              (Names{"UI events", "web requests", "resources", "tweens", "audio"}));
}

TEST(FrameServices, ChangesMadeWhileRunningTakeEffectSafely) {
    Engine::World world;
    Engine::FrameServices& services = world.Services();
    std::vector<std::string> log;
    Engine::FrameServices::Token second = 0;
    services.Add(ServicePhase::Other, "first", [&] {
        log.push_back("first");
        services.Remove(second);
        // Ahead of "first" by phase, yet it waits for the next frame.
        services.Add(ServicePhase::Input, "added", [&] { log.push_back("added"); });
    });
    second = services.Add(ServicePhase::Other, "second", [&] { log.push_back("second"); });
    world.Step(0.1f);
    world.Step(0.1f);
    // The service added each frame by "first" runs from the next frame.
    EXPECT_EQ(log, (Names{"first", "added", "first"}));
    EXPECT_EQ(services.Count(), 3u);
}

TEST(FrameServices, AFailingServiceIsLoggedByNameAndTheRestRun) {
    Engine::LogRecorder recorder;
    Engine::World world;
    int runs = 0;
    auto token = world.Services().Add(ServicePhase::WebAndResources, "web",
                                      [] { throw std::runtime_error("socket gone"); });
    world.Services().Add(ServicePhase::Other, "audio", [&] { ++runs; });
    world.Step(0.1f);
    EXPECT_TRUE(recorder.Contains(Engine::LogLevel::Error,
                                  "[Engine] frame service \"web\" failed: socket gone"));
    world.Services().Remove(token);
    world.Step(0.1f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(world.Services().Count(), 1u);
}

}  // namespace
