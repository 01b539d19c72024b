// A behaviour that throws from any callback is logged and the frame carries on for the others.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/support/Recorder.h"

namespace {

using Engine::Node;
using EngineTest::Journal;
using EngineTest::Recorder;

// Drives one behaviour through every callback it can receive.
void RunWholeLife(Engine::World& world, Node* node) {
    world.Step(0.5f);
    world.SendApplicationPause();
    world.SendApplicationResume();
    world.SendApplicationQuit();
    // Destroying the node before another step lets the other behaviour live through one more frame
    // after this one has ended.
    Engine::Destroy(node);
    world.Step(0.5f);
}

// The parameter is the name of the callback that is made to throw.
class CallbackFailure : public testing::TestWithParam<const char*> {};

TEST_P(CallbackFailure, IsLoggedWithItsCallbackAndOwnerAndTheOthersRunOn) {
    const std::string failing = GetParam();
    Engine::LogRecorder log;
    // Declared before the world, which still calls into them as it ends.
    Journal faulty, healthy;
    Engine::World world;
    // Equal to the 0.5 s steps in RunWholeLife, so each of those frames runs exactly one
    // FixedUpdate.
    world.Time().SetFixedDeltaTime(0.5f);
    Node* bad = Node::Create("Bad");
    Node* good = Node::Create("Good");
    // Off while the hook goes in, so that OnCreated already meets it.
    bad->SetActive(false);
    // The hook is given the bare callback name, without the "bad." that the journal lines carry,
    // so it can be compared with the parameter directly.
    bad->AddComponent<Recorder>(faulty, "bad")->inside = [&](const std::string& callback) {
        if (callback == failing) throw std::runtime_error("boom in " + callback);
    };
    bad->SetActive(true);
    good->AddComponent<Recorder>(healthy, "good");

    RunWholeLife(world, bad);
    Engine::Destroy(good);
    world.Step(0.5f);

    // With Update as the parameter the line reads: [Engine] Update of EngineTest::Recorder on
    // "Bad" failed: boom in Update.
    EXPECT_TRUE(log.Contains(
        Engine::LogLevel::Error,
        "[Engine] " + failing + " of EngineTest::Recorder on \"Bad\" failed: boom in " + failing));
    // Two full frames with the three application notices between them; Start comes only in the
    // first. The node is destroyed before the last step, so no third set of frame callbacks
    // appears. The list is the same whichever callback fails on the other node.
    const std::vector<std::string> expected = {"good.OnCreated",
                                               "good.OnEnabled",
                                               "good.Start",
                                               "good.FixedUpdate",
                                               "good.Update",
                                               "good.LateUpdate",
                                               "good.OnEndOfFrame",
                                               "good.OnApplicationPause",
                                               "good.OnApplicationResume",
                                               "good.OnApplicationQuit",
                                               "good.FixedUpdate",
                                               "good.Update",
                                               "good.LateUpdate",
                                               "good.OnEndOfFrame",
                                               "good.OnDisabled",
                                               "good.OnDestroyed"};
    EXPECT_EQ(healthy.lines, expected);
    // The failing behaviour keeps receiving its later callbacks.
    EXPECT_EQ(faulty.lines.back(), "bad.OnDestroyed");
}

// Runs the test once for each of the twelve names. A callback added to the engine needs its name
// here and, if the healthy node receives it, a line in the expected list.
INSTANTIATE_TEST_SUITE_P(EveryCallback, CallbackFailure,
                         testing::Values("OnCreated", "OnEnabled", "Start", "FixedUpdate", "Update",
                                         "LateUpdate", "OnEndOfFrame", "OnDisabled", "OnDestroyed",
                                         "OnApplicationPause", "OnApplicationResume",
                                         "OnApplicationQuit"));

TEST(CallbackFailureKinds, AThrowThatIsNoStdExceptionIsCaughtToo) {
    Engine::LogRecorder log;
    Journal journal;
    Engine::World world;
    Node* node = Node::Create("Node");
    node->AddComponent<Recorder>(journal, "r")->inside = [](const std::string& callback) {
        // An int carries no what() text, so the log line ends in the general words "an exception".
        if (callback == "Update") throw 42;
    };
    world.Step(0.1f);
    // Update throws again in this frame; the test gets past it only because nothing escapes from
    // Step.
    world.Step(0.1f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Update of EngineTest::Recorder on \"Node\" failed: an exception"));
}

}  // namespace
