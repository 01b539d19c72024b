#pragma once
// A running game for one test (HeadlessClient): the world stepped frame by frame, fresh data and
// content folders, a fixed wall clock, a seeded random source and the desktop host on the bridge.
#include <gtest/gtest.h>

#include "tests/client/support/HeadlessClient.h"

namespace TestSupport {

class ClientFixture : public ::testing::Test, protected HeadlessClient {
protected:
    // Creates the client and steps until it is initialised (a few frames at most).
    GameClient::Client* StartClient() {
        GameClient::Client* client = HeadlessClient::StartClient();
        EXPECT_TRUE(client->Inited) << "start-up did not finish";
        return client;
    }
};

}  // namespace TestSupport
