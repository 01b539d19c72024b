// Routines: what each wait waits for, nesting, failures and who stops them.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using Engine::Node;
using Engine::Routine;

// An empty behaviour that gives routines an owner; its type name is what the expected error
// messages quote as "Host on "Node"".
struct Host : Engine::Behaviour {};

class Routines : public testing::Test {
public:
    // Declared ahead of the node because members are built in declaration order, and Node::Create
    // is given no world, so one has to exist by then.
    Engine::World world;
    Node* node = Node::Create("Node");
    Host* host = node->AddComponent<Host>();
    std::vector<std::string> events;

    // Stamps the text with the current frame, which is 0 until the first Step; "@0" therefore
    // marks work done inside StartRoutine itself.
    void Note(const std::string& what) {
        events.push_back(what + "@" + std::to_string(world.Time().FrameCount()));
    }
    void Steps(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) world.Step(seconds);
    }
};

// The wait and the name are taken by value so that they live in the coroutine's own frame; a
// reference to a caller's temporary would dangle once the routine is suspended.
Routine WaitThenNote(Routines* test, Engine::RoutineAwaiter wait, std::string name) {
    co_await std::move(wait);
    test->events.push_back(name + "@" + std::to_string(test->world.Time().FrameCount()));
}

// All five waits start in frame 0, and the expected list checks both the frame of each resume and
// the order within a frame: the fixed-step wait was started last yet comes before "next" in frame
// 1.
TEST_F(Routines, EachWaitResumesInTheFrameItNames) {
    bool ready = false;
    // Matches the step length, so the 0.1 s of frame 1 is enough for one fixed step.
    world.Time().SetFixedDeltaTime(0.1f);
    host->StartRoutine(WaitThenNote(this, Engine::NextFrame(), "next"));
    host->StartRoutine(WaitThenNote(this, Engine::WaitSeconds(0.3), "scaled"));
    host->StartRoutine(WaitThenNote(this, Engine::WaitUnscaled(0.3), "unscaled"));
    host->StartRoutine(WaitThenNote(this, Engine::WaitUntil([&] { return ready; }), "until"));
    host->StartRoutine(WaitThenNote(this, Engine::WaitFixedStep(), "fixed"));

    world.Step(0.1f);
    world.Time().SetTimeScale(0);  // holds game time from frame 2 on
    // Set after frame 1 has run, so the condition is first found true in frame 2. The unscaled
    // wait ignores the zero time scale and ends after 3 x 0.1 s, in frame 3.
    ready = true;
    Steps(3);
    EXPECT_EQ(events, (std::vector<std::string>{"fixed@1", "next@1", "until@2", "unscaled@3"}));
    world.Time().SetTimeScale(1);
    Steps(2);
    EXPECT_EQ(events.back(), "scaled@6");  // 0.1 s before the hold and 0.2 s after it
}

TEST_F(Routines, RunAtOnceUpToTheFirstWaitAndResumeAfterUpdate) {
    struct Order : Engine::Behaviour {
        std::vector<std::string>* log;
        void Update() override { log->push_back("Update"); }
        void LateUpdate() override { log->push_back("LateUpdate"); }
    };
    auto* order = node->AddComponent<Order>();
    order->log = &events;
    // The log comes in as a parameter, not a capture: parameters are copied into the coroutine's
    // frame, while captures stay in the lambda object and are lost if that goes first.
    auto body = [](std::vector<std::string>* log) -> Routine {
        log->push_back("begin");
        co_await Engine::NextFrame();
        log->push_back("resumed");
    };
    host->StartRoutine(body(&events));
    // Checked before any Step, so "begin" can only have come from within StartRoutine.
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    world.Step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "Update", "resumed", "LateUpdate"}));
}

// Summed exactly, three frames of 0.1f make about 0.3000000045, a hair under 0.3f at about
// 0.3000000119. A strict comparison of such a sum would hold the routine until frame 4; it has to
// resume in frame 3.
TEST_F(Routines, SecondsAddUpOverFloatFramesWithoutSlipping) {
    host->StartRoutine(WaitThenNote(this, Engine::WaitSeconds(0.3f), "float"));
    Steps(3, 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"float@3"}));
}

// The failure comes after the wait, so it is thrown while the world steps in frame 1 and must
// travel through the parent's co_await, not out of StartRoutine.
Routine Child(Routines* test, bool fail) {
    test->Note("child begins");
    co_await Engine::NextFrame();
    if (fail) throw std::runtime_error("child broke");
    test->Note("child ends");
}

Routine Parent(Routines* test, bool fail) {
    test->Note("parent begins");
    try {
        // Awaiting the child runs it at once up to its own wait, hence "child begins@0". The
        // parent carries on in the same frame in which the child ends or throws, here frame 1.
        co_await Child(test, fail);
    } catch (const std::exception& e) {
        test->Note(std::string("parent caught ") + e.what());
    }
    // Stands outside the handler because C++ does not allow co_await inside a catch block.
    co_await Engine::NextFrame();
    test->Note("parent ends");
}

// Two parents run side by side, one with a child that ends and one with a child that throws. Both
// finish in frame 2, since a caught failure costs the parent no extra frame, and neither leaves a
// routine running.
TEST_F(Routines, AnAwaitedRoutineRunsInlineAndPassesOnItsFailure) {
    host->StartRoutine(Parent(this, false));
    host->StartRoutine(Parent(this, true));
    Steps(3);
    EXPECT_EQ(events, (std::vector<std::string>{"parent begins@0", "child begins@0",
                                                "parent begins@0", "child begins@0", "child ends@1",
                                                "parent caught child broke@1", "parent ends@2",
                                                "parent ends@2"}));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

// The first routine throws in frame 1 while the second is still waiting; the second must still end
// on time in frame 2, after 2 x 0.1 s.
TEST_F(Routines, AFailureIsLoggedAndEndsOnlyThatRoutine) {
    Engine::LogRecorder log;
    auto failing = [](Routines* test) -> Routine {
        co_await Engine::NextFrame();
        throw std::runtime_error("broken");
        co_return;
    };
    host->StartRoutine(failing(this));
    auto steady = host->StartRoutine(WaitThenNote(this, Engine::WaitSeconds(0.2), "steady"));
    Steps(2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[Engine] routine of Host on \"Node\" failed: broken"));
    EXPECT_EQ(events, (std::vector<std::string>{"steady@2"}));
    // A handle may be asked about after its routine has ended; it then reports false.
    EXPECT_FALSE(host->IsRoutineRunning(steady));
}

// Never returns by itself, so the destructor of its local runs only when the suspended coroutine
// is destroyed from outside. That makes destroyedLocals a count of released routines. Both
// counters belong to the caller and must outlive the routine.
Routine Forever(int* resumes, int* destroyedLocals) {
    struct Local {
        int* count;
        ~Local() { ++*count; }
    } local{destroyedLocals};
    for (;;) {
        co_await Engine::NextFrame();
        ++*resumes;
    }
}

struct StopCase {
    const char* name;
    std::function<void(Routines&)> stop;
};

class RoutineStops : public Routines, public testing::WithParamInterface<StopCase> {};

// Lets the routine resume once, stops it in the way the case gives, then checks that it is gone
// and stays gone.
TEST_P(RoutineStops, EndForGoodAndReleaseTheRoutine) {
    int resumes = 0, destroyedLocals = 0;
    host->StartRoutine(Forever(&resumes, &destroyedLocals));
    world.Step(0.1f);
    EXPECT_EQ(resumes, 1);
    GetParam().stop(*this);
    // No Step lies between the stop and this check, so the coroutine's locals must be released
    // during the stopping call, not in a later frame.
    EXPECT_EQ(destroyedLocals, 1);
    // Switching back on does not bring the routine back.
    if (!node->IsDestroyed()) {
        node->SetActive(true);
        host->SetEnabled(true);
    }
    Steps(3);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

// Each entry is one way to end a routine without its handle; a new way needs just a name and a
// function here.
const StopCase STOPS[] = {
    {"NodeDeactivated", [](Routines& t) { t.node->SetActive(false); }},
    {"ParentDeactivated",
     [](Routines& t) {
         // The node's own active flag is left alone, so the routine has to end because an ancestor
         // was switched off.
         Node* parent = Node::Create("Parent");
         t.node->SetParent(parent);
         parent->SetActive(false);
     }},
    {"BehaviourDisabled", [](Routines& t) { t.host->SetEnabled(false); }},
    {"BehaviourDestroyed", [](Routines& t) { Engine::Destroy(t.host); }},
    {"NodeDestroyed", [](Routines& t) { Engine::Destroy(t.node); }},
    {"StopAll", [](Routines& t) { t.host->StopAllRoutines(); }},
};

// The names become part of the test names, so they must be unique and made of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Ways, RoutineStops, testing::ValuesIn(STOPS),
                         [](const auto& test) { return test.param.name; });

// Another behaviour's StopRoutine leaves the routine running, even with a valid handle. The
// owner's call ends it before the first Step, so it never resumes.
TEST_F(Routines, StopByHandleAndOnlyByTheOwner) {
    int resumes = 0, destroyedLocals = 0;
    Engine::RoutineHandle handle = host->StartRoutine(Forever(&resumes, &destroyedLocals));
    Host* stranger = Node::Create("Stranger")->AddComponent<Host>();
    stranger->StopRoutine(handle);
    EXPECT_TRUE(host->IsRoutineRunning(handle));
    host->StopRoutine(handle);
    EXPECT_FALSE(host->IsRoutineRunning(handle));
    world.Step(0.1f);
    EXPECT_EQ(resumes, 0);
}

TEST_F(Routines, ARoutineThatStopsItsOwnerEndsAtItsNextWait) {
    auto selfStopping = [](Routines* test) -> Routine {
        co_await Engine::NextFrame();
        // Deactivating the node from inside its own routine does not cut the running code short:
        // the next Note still happens, and the routine ends at the co_await after it.
        test->node->SetActive(false);
        test->Note("after deactivating");
        co_await Engine::NextFrame();
        test->Note("never");
    };
    host->StartRoutine(selfStopping(this));
    Steps(2);
    EXPECT_EQ(events, (std::vector<std::string>{"after deactivating@1"}));
}

// Tries the two conditions apart: first an inactive node with an enabled behaviour, then an active
// node with a disabled one. Refusal is an empty handle and a logged error, not an exception.
TEST_F(Routines, CannotStartOnAnInactiveOrDisabledBehaviour) {
    Engine::LogRecorder log;
    node->SetActive(false);
    Engine::RoutineHandle handle =
        host->StartRoutine(WaitThenNote(this, Engine::NextFrame(), "never"));
    EXPECT_FALSE(handle);
    node->SetActive(true);
    host->SetEnabled(false);
    EXPECT_FALSE(host->CallNextFrame([] {}));
    // Stepping with both switches tried shows that a refused routine was not queued for later.
    Steps(2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "routine not started: Host on \"Node\" is not active and enabled"));
}

}  // namespace
