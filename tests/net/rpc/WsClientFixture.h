#pragma once
// A world with a WebSocket client and a loopback server. Socket notices arrive in real time, so
// the fixture pumps frames that take no clock time until they are handled, and moves the clock
// only where a test says so: every time-out and reconnection is then exact.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Log.h"
#include "foundation/json/JObject.h"
#include "net/rpc/WsClient.h"
#include "tests/net/support/FrameLoop.h"
#include "tests/net/support/WsTestServer.h"

namespace KPlugin::RPC::Testing {

class WsClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        client = &WsClient::Create();
        client->URL = server.Url();
        client->AutoPing = false;
    }

    // Zero-second frames until the condition holds; false after five seconds of wall time.
    bool Pump(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            loop.world.Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // One frame of `seconds` on the clock.
    void Advance(double seconds) { loop.world.Step(static_cast<float>(seconds)); }
    double Now() { return loop.world.Time().RealTimeSinceStart(); }

    void ConnectNow() {
        client->Connect();
        ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
    }
    // The server's `index`th recorded frame as an object.
    JRef<JObject> ServerFrame(std::size_t index) {
        EXPECT_TRUE(server.WaitFrames(index + 1));
        auto frames = server.Frames();
        return index < frames.size() ? JObject::OptParse(frames[index].text) : JObject::New();
    }
    std::string ServerText(std::size_t index) {
        EXPECT_TRUE(server.WaitFrames(index + 1));
        auto frames = server.Frames();
        return index < frames.size() ? frames[index].text : "";
    }

    NetTest::FrameLoop loop;
    NetTest::WsTestServer server;
    Engine::LogRecorder log;
    WsClient* client = nullptr;
};

}  // namespace KPlugin::RPC::Testing
