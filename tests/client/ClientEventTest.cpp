/*
 * Shows that a ClientEvent is a handle onto the running client's event bus: it may exist before
 * any client, and then registering and triggering do nothing.
 */
#include "client/ClientEvent.h"

#include <gtest/gtest.h>

#include "client/EventModule.h"
#include "tests/client/support/ClientFixture.h"

namespace GameClient {
namespace {

using EventHandleTest = TestSupport::ClientFixture;

TEST_F(EventHandleTest, HandlesReachTheRunningClientsBusAndNothingBeforeIt) {
    ClientEvent coins;
    int calls = 0;
    // Token 0 means nothing was registered. The handler is not kept for later either: otherwise
    // the first trigger with a client would count two calls, not one.
    EXPECT_EQ(coins.Register([&](const ClientEvent&, const EventArgs&) { ++calls; }), 0u);
    coins.Trigger();  // no client yet: nothing happens, nothing fails
    EXPECT_EQ(calls, 0);

    Client* client = CreateClient();
    const ListenerToken token =
        coins.Register([&](const ClientEvent&, const EventArgs&) { ++calls; });
    coins.Trigger();
    EXPECT_EQ(calls, 1) << "the bus works as soon as the modules are registered";

    coins.Remove(token);
    coins.Trigger();
    EXPECT_EQ(calls, 1);

    // Registers again so that RemoveAll has a handler to drop; the trigger then goes through the
    // client's module directly, so the bus itself must be empty.
    coins.Register([&](const ClientEvent&, const EventArgs&) { ++calls; });
    coins.RemoveAll();
    client->Event->Trigger(coins, {});
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace GameClient
