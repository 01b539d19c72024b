// Delayed and repeating calls owned by a behaviour.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using Engine::Node;
using Engine::TimeMode;

struct Host : Engine::Behaviour {};

// Member order matters: the world has to exist before the host's initialiser calls Node::Create.
// The members are public so that the scheduling lambdas in the case table can reach them.
class DelayedCalls : public testing::Test {
public:
    Engine::World world;
    Host* host = Node::Create("Node")->AddComponent<Host>();
    std::vector<std::int64_t> frames;

    // Records the number of the frame in which the call fires. The first Step after the world is
    // made counts as frame 1.
    std::function<void()> NoteFrame() {
        return [this] { frames.push_back(world.Time().FrameCount()); };
    }
    void Steps(int count, float seconds) {
        for (int i = 0; i < count; ++i) world.Step(seconds);
    }
};

struct OnceCase {
    const char* name;
    float timeScale;
    std::function<void(DelayedCalls&)> schedule;
    std::vector<std::int64_t> expectedFrames;  // over six frames of 0.1 s
};

class DelayedCallCases : public DelayedCalls, public testing::WithParamInterface<OnceCase> {};

TEST_P(DelayedCallCases, FireOnceInTheExpectedFrame) {
    // The scale is set before scheduling and stays for all six steps.
    world.Time().SetTimeScale(GetParam().timeScale);
    GetParam().schedule(*this);
    Steps(6, 0.1f);
    EXPECT_EQ(frames, GetParam().expectedFrames);
}

// With frames of 0.1 s, a delay of 0.25 s is first reached at 0.3, in frame 3. The grid case has
// points at 0.15, 0.35 and 0.55, which are reached at 0.2, 0.4 and 0.6, hence frames 2, 4 and 6.
// Delays count from the scheduling time, not from the last call.
const OnceCase ONCE[] = {
    {"NextFrame", 1, [](DelayedCalls& t) { t.host->CallNextFrame(t.NoteFrame()); }, {1}},
    {"AfterScaledSeconds", 1, [](DelayedCalls& t) { t.host->CallAfter(0.25, t.NoteFrame()); }, {3}},
    {"ZeroSecondsMeansNextFrame",
     1,
     [](DelayedCalls& t) { t.host->CallAfter(0, t.NoteFrame()); },
     {1}},
    {"ScaledSecondsStandStillAtScaleZero",
     0,
     [](DelayedCalls& t) { t.host->CallAfter(0.25, t.NoteFrame()); },
     {}},
    {"UnscaledSecondsRunAtScaleZero",
     0,
     [](DelayedCalls& t) { t.host->CallAfter(0.25, t.NoteFrame(), TimeMode::Unscaled); },
     {3}},
    {"WhenAConditionHolds",
     1,
     [](DelayedCalls& t) {
         // The condition sees the current frame's number, so it first holds in frame 4 and the
         // call runs in that same frame.
         t.host->CallWhen([&t] { return t.world.Time().FrameCount() >= 4; }, t.NoteFrame());
     },
     {4}},
    {"RepeatingOnAGrid",
     1,
     [](DelayedCalls& t) { t.host->CallRepeating(0.15, 0.2, t.NoteFrame()); },
     {2, 4, 6}},
    {"RepeatingEveryFrame",
     1,
     [](DelayedCalls& t) { t.host->CallRepeating(0, 0, t.NoteFrame()); },
     {1, 2, 3, 4, 5, 6}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DelayedCallCases, testing::ValuesIn(ONCE),
                         [](const auto& test) { return test.param.name; });

TEST_F(DelayedCalls, ARepeatingTimerSkipsGridPointsALongFrameMissed) {
    host->CallRepeating(0.5, 1.0, NoteFrame());
    world.Step(0.5f);  // t = 0.5: fires
    world.Step(3.0f);  // t = 3.5: fires once for 1.5, 2.5 and 3.5
    world.Step(0.9f);  // t = 4.4: the next point is 4.5
    world.Step(0.1f);  // t = 4.5: fires
    // Frame 2 stands once for three missed points, and frame 3 ends at 4.4, short of the next one.
    // The grid stays at 0.5 plus whole seconds; counting from the late call at 3.5 would happen to
    // give 4.5 as well.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 4}));
}

TEST_F(DelayedCalls, AFailingRepeatingCallIsLoggedAndKeepsRunning) {
    Engine::LogRecorder log;
    int calls = 0;
    host->CallRepeating(0, 0.1, [&] {
        ++calls;
        throw std::runtime_error("tick failed");
    });
    Steps(3, 0.1f);
    // The callback throws each time, yet it is called again in the next two frames, so a failure
    // does not cancel the repetition.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[Engine] repeating call of Host on \"Node\" failed: tick failed"));
}

TEST_F(DelayedCalls, AFailingDelayedCallIsLoggedAsItsRoutine) {
    Engine::LogRecorder log;
    host->CallNextFrame([] { throw std::runtime_error("late failure"); });
    // Scheduled after the failing call and due in the same frame, this one must still run.
    host->CallAfter(0.1, NoteFrame());
    world.Step(0.1f);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "routine of Host on \"Node\" failed: late failure"));
}

TEST_F(DelayedCalls, NegativeDelaysAndPeriodsAreRefused) {
    // The checks happen while scheduling, so the caller gets the exception at once and not in a
    // later frame. Zero is accepted for both values.
    EXPECT_THROW(host->CallAfter(-1, [] {}), std::invalid_argument);
    EXPECT_THROW(host->CallRepeating(0, -0.5, [] {}), std::invalid_argument);
}

TEST_F(DelayedCalls, DeactivationCancelsPendingCalls) {
    host->CallAfter(0.2, NoteFrame());
    host->CallRepeating(0.1, 0.1, NoteFrame());
    world.Step(0.1f);
    // Only the repeating call has fired by now, in frame 1. Switching off and on again within one
    // frame is enough to cancel both, and neither resumes in the three steps that follow.
    host->GetNode()->SetActive(false);
    host->GetNode()->SetActive(true);
    Steps(3, 0.1f);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
}

}  // namespace
