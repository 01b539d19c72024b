#include "client/EventModule.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace GameClient {
namespace {

class EventModuleTest : public ::testing::Test {
protected:
    // Registers a listener that appends `name` to the call record.
    ListenerToken Record(const ClientEvent& event, std::string name) {
        return bus.Register(event,
                            [this, name](const ClientEvent&, const EventArgs&) { calls += name; });
    }

    EventModule bus;
    ClientEvent evt;
    std::string calls;
};

TEST(ClientEventTest, IdentitiesFollowCreationOrderAndNeverRepeat) {
    ClientEvent first;
    ClientEvent second;
    ClientEvent third;
    EXPECT_GE(first.ID, 1);
    EXPECT_EQ(second.ID, first.ID + 1);
    EXPECT_EQ(third.ID, second.ID + 1);
}

TEST_F(EventModuleTest, ListenersRunInRegistrationOrderWithTheHandleAndArguments) {
    int seenId = 0;
    int seenArgument = 0;
    Record(evt, "a");
    bus.Register(evt, [&](const ClientEvent& e, const EventArgs& args) {
        seenId = e.ID;
        seenArgument = std::any_cast<int>(args.at(0));
        calls += "b";
    });
    bus.Trigger(evt, {42});
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(seenId, evt.ID);
    EXPECT_EQ(seenArgument, 42);
}

TEST_F(EventModuleTest, ListenerRegisteredTwiceAndRemovedOnceRunsOnce) {
    EventListener listener = [this](const ClientEvent&, const EventArgs&) { calls += "x"; };
    bus.Register(evt, listener);
    const ListenerToken second = bus.Register(evt, listener);
    bus.Trigger(evt, {});
    EXPECT_EQ(calls, "xx");

    bus.Remove(evt, second);
    calls.clear();
    bus.Trigger(evt, {});
    bus.Trigger(evt, {});
    EXPECT_EQ(calls, "xx");
}

TEST_F(EventModuleTest, TriggersWithoutListenersDoNothing) {
    ClientEvent other;
    bus.Trigger(other, {});  // never registered
    const ListenerToken only = Record(evt, "a");
    bus.Remove(evt, only);
    bus.Trigger(evt, {});     // entry left empty
    bus.Remove(other, only);  // removing from an event without entry
    EXPECT_EQ(calls, "");
}

TEST_F(EventModuleTest, FailingListenerEndsOnlyThatTrigger) {
    Engine::LogRecorder log;
    bool failNext = true;
    Record(evt, "a");
    bus.Register(evt, [&](const ClientEvent&, const EventArgs&) {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("boom");
        }
        calls += "b";
    });
    Record(evt, "c");

    bus.Trigger(evt, {});
    EXPECT_EQ(calls, "a");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "boom"));

    calls.clear();
    bus.Trigger(evt, {});
    EXPECT_EQ(calls, "abc");
}

TEST_F(EventModuleTest, ChangesMadeByAListenerTakeEffectFromTheNextTrigger) {
    ListenerToken late = 0;
    const ListenerToken first = bus.Register(evt, [&](const ClientEvent&, const EventArgs&) {
        calls += "a";
        if (late == 0) late = Record(evt, "n");
    });
    ListenerToken removable = Record(evt, "r");
    bus.Register(evt, [&](const ClientEvent&, const EventArgs&) { bus.Remove(evt, removable); });

    bus.Trigger(evt, {});
    EXPECT_EQ(calls, "ar");
    calls.clear();
    bus.Trigger(evt, {});
    EXPECT_EQ(calls, "an");
    EXPECT_NE(first, late);
}

TEST_F(EventModuleTest, RemoveAllDropsOneEventOrEvery) {
    ClientEvent other;
    Record(evt, "a");
    Record(other, "o");
    bus.RemoveAll(evt);
    bus.Trigger(evt, {});
    bus.Trigger(other, {});
    EXPECT_EQ(calls, "o");

    bus.RemoveAll();
    bus.Trigger(other, {});
    EXPECT_EQ(calls, "o");
}

}  // namespace
}  // namespace GameClient
