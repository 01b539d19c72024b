/*
 * Checks how pause, resume and quit notices are filtered and passed on to listeners. Each test
 * builds its own ApplicationEvents, registers lambdas that write into local variables, and calls
 * the Notify methods directly. The recorded lists therefore show the exact order of the calls,
 * including what happens when a listener edits the list or throws.
 */
#include "engine/application/ApplicationEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

using enum ApplicationEvent;

TEST(ApplicationEvents, ListenersHearEachChangeOnceAndNothingAfterQuit) {
    ApplicationEvents events;
    std::vector<ApplicationEvent> heard;
    events.AddListener([&](ApplicationEvent event) { heard.push_back(event); });

    events.NotifyResume();  // running already
    events.NotifyPause();
    events.NotifyPause();
    events.NotifyResume();
    events.NotifyResume();
    events.NotifyPause();
    events.NotifyQuit();
    events.NotifyResume();
    events.NotifyPause();
    events.NotifyQuit();

    // Ten notices give four events: the opening resume and the repeated pause and resume are
    // dropped, and so is everything after the quit. A quit while paused arrives without a resume
    // before it.
    EXPECT_EQ(heard, (std::vector{Pause, Resume, Pause, Quit}));
}

TEST(ApplicationEvents, RemovedListenersAreNotCalled) {
    ApplicationEvents events;
    int calls = 0;
    auto token = events.AddListener([&](ApplicationEvent) { ++calls; });
    events.NotifyPause();
    events.RemoveListener(token);
    events.NotifyResume();
    EXPECT_EQ(calls, 1);
}

TEST(ApplicationEvents, ListenersMayChangeTheListWhileBeingCalled) {
    ApplicationEvents events;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference; the real token is
    // filled in only once the second listener is added.
    ApplicationEvents::Token second = 0;
    events.AddListener([&](ApplicationEvent) {
        calls.push_back("first");
        events.RemoveListener(second);
        events.AddListener([&](ApplicationEvent) { calls.push_back("added"); });
    });
    second = events.AddListener([&](ApplicationEvent) { calls.push_back("second"); });
    ApplicationEvents::Token self = 0;
    self = events.AddListener([&](ApplicationEvent) {
        calls.push_back("self-removing");
        events.RemoveListener(self);
    });

    events.NotifyPause();
    // The second listener is removed before its turn and is skipped in the same round, while the
    // one just added has to wait for the next notice.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self-removing"}));
    calls.clear();
    events.NotifyResume();
    // The first listener adds another "added" on this notice too, but only the one from the pause
    // is heard.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(ApplicationEvents, PersistingListenersHearLast) {
    ApplicationEvents events;
    std::vector<std::string> calls;
    events.AddListener([&](ApplicationEvent) { calls.push_back("store flush"); },
                       ApplicationEvents::Order::Persist);
    events.AddListener([&](ApplicationEvent) { calls.push_back("behaviour"); });
    events.AddListener([&](ApplicationEvent) { calls.push_back("save file flush"); },
                       ApplicationEvents::Order::Persist);
    events.AddListener([&](ApplicationEvent) { calls.push_back("module"); });

    events.NotifyPause();
    // Registration order holds within each group, and the Persist group comes last, so a flush can
    // still write what ordinary listeners stored on the same notice.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"behaviour", "module", "store flush", "save file flush"}));
}

TEST(ApplicationEvents, AFailingListenerIsLoggedAndTheOthersStillHear) {
    ApplicationEvents events;
    LogRecorder log;
    bool laterHeard = false;
    events.AddListener([](ApplicationEvent) { throw std::runtime_error("disk full"); });
    events.AddListener([&](ApplicationEvent) { laterHeard = true; });

    events.NotifyQuit();

    EXPECT_TRUE(laterHeard);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "failed on quit: disk full"));
}

}  // namespace
}  // namespace Engine
