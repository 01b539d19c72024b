// The connection's life: heartbeat, drops, kills, reconnection on the clock, close and reopen.
#include "foundation/json/Json.h"
#include "tests/net/rpc/WsClientFixture.h"

namespace KPlugin::RPC::Testing {
namespace {

class WsConnectionTest : public WsClientFixture {
protected:
    void SetUp() override {
        // Must run first: it creates the client that the next two lines attach to.
        WsClientFixture::SetUp();
        client->OnConnected.Add([this] { ++connected; });
        client->OnClosed.Add([this] { ++closed; });
    }

    // A request whose reply the test records.
    void Request(std::string action) {
        // The name is moved into the call; replies from all of a test's requests gather in one
        // list, in the order they are answered.
        client->Req(std::move(action), nullptr,
                    [this](const RPCResp& resp) { replies.push_back(resp); });
    }

    int connected = 0;
    int closed = 0;
    std::vector<RPCResp> replies;
};

TEST_F(WsConnectionTest, HeartbeatSilenceCountsOnlyAfterTheFirstFrameReceived) {
    // With pings left unanswered the server is wholly silent, so only the frames the test sends
    // count as signs of life.
    server.AnswerPings(false);
    client->AutoPing = true;
    ConnectNow();
    Advance(60);
    EXPECT_TRUE(client->IsConnected()) << "a server that never spoke is not timed out";

    bool heardPush = false;
    client->Router.Register("Any.Thing", [&](const RPCReq&) { heardPush = true; });
    server.Send(R"({"T":"Push","ID":1,"A":"Any.Thing"})");
    ASSERT_TRUE(Pump([&] { return heardPush; }));
    Request("A.Waiting");
    // Pumped frames take no clock time, so this is the very moment the push was handled and the
    // silence began.
    const double heard = Now();
    Advance(29.5);
    EXPECT_TRUE(client->IsConnected());
    Advance(0.5);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[WS] 心跳超时，连接断开"));
    EXPECT_DOUBLE_EQ(Now() - heard, WsClient::PING_TIMEOUT);

    Advance(0);  // the close handling runs from the queue
    // The request was sent when the silence began, so its own thirty-second limit falls due in the
    // same frame. The caller must still hear just one answer, ERR_OFFLINE and not ERR_TIMEOUT.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].Error, WsClient::ERR_OFFLINE);
    EXPECT_TRUE(replies[0].IsNetErr);
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(client->ReconnectAt());
    EXPECT_DOUBLE_EQ(*client->ReconnectAt() - Now(), WsClient::RECON_INTERVAL);
    Advance(1);
    ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_EQ(connected, 2);
}

TEST_F(WsConnectionTest, RequestsGoOnAcrossADroppedConnection) {
    ConnectNow();
    Request("A.Before");
    ASSERT_TRUE(server.WaitFrames(1));
    server.Send(R"({"T":"Resp","ID":1,"P":1})");
    ASSERT_TRUE(Pump([&] { return replies.size() == 1; }));

    // Gets ID 2 and is under way when the server drops the connection. It fails with ERR_OFFLINE
    // and is not sent again on the new one.
    Request("A.Lost");
    ASSERT_TRUE(server.WaitFrames(2));
    server.Drop();
    ASSERT_TRUE(Pump([&] { return closed == 1; }));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].Error, WsClient::ERR_OFFLINE);
    // The message is required only when the client writes its log; with WriteLog off the check
    // passes without it.
    EXPECT_TRUE(log.Contains("[WS] 连接已断开") || !client->WriteLog);

    Advance(1);
    ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
    Request("A.After");
    ASSERT_TRUE(server.WaitFrames(3));
    // The server's list of frames runs on across connections, so index 2 is the third frame
    // overall, and its connection number shows that it came over the new socket.
    EXPECT_EQ(server.Frames()[2].connection, 2);
    // ID 3, because numbering goes on and does not start again with a new connection.
    server.Send(R"({"T":"Resp","ID":3,"P":3})");
    ASSERT_TRUE(Pump([&] { return replies.size() == 3; }));
    EXPECT_EQ(replies[2].Ret->AsInt(), 3);
}

TEST_F(WsConnectionTest, ReconnectsEverySecondThirtyTimesThenEveryThirtySeconds) {
    server.Refuse();
    // Turned on for the check of the failure message after the loop.
    client->WriteLog = true;
    client->Connect();
    for (int attempt = 1; attempt <= 33; ++attempt) {
        // Counts attempts already started, so it is 1 straight after Connect and rises when the
        // next one falls due.
        ASSERT_EQ(client->ConnTry(), attempt);
        ASSERT_TRUE(Pump([&] { return client->ReconnectAt().has_value(); }));
        const double wait = *client->ReconnectAt() - Now();
        // Attempts below RECON_TRY are followed by one second of waiting; that attempt and those
        // after it by thirty.
        EXPECT_DOUBLE_EQ(wait, attempt < WsClient::RECON_TRY ? 1.0 : 30.0) << "after " << attempt;
        // Stops half a second short of the due time, then goes exactly to it: a wait of 30 is
        // taken as 29.5 and 0.5.
        Advance(wait - 0.5);
        EXPECT_EQ(client->ConnTry(), attempt) << "not before it is due";
        Advance(0.5);
    }
    EXPECT_TRUE(log.Contains("[WS] 连接失败"));

    server.Listen();
    // The attempt started by the last step may have been refused before the server listened again,
    // or may get through. Waiting for either outcome, and stepping to the next attempt if needed,
    // makes the test independent of that race.
    ASSERT_TRUE(Pump([&] { return client->IsConnected() || client->ReconnectAt(); }));
    if (!client->IsConnected()) {
        Advance(*client->ReconnectAt() - Now());
        ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
    }
    EXPECT_EQ(client->ConnTry(), 0) << "an open connection starts the count again";
}

TEST_F(WsConnectionTest, AServerKillIsReportedClosesAndStillReconnects) {
    std::vector<std::string> reasons;
    client->OnServerKill.Add([&](const std::string& reason) { reasons.push_back(reason); });
    ConnectNow();
    Request("A.Pending");
    ASSERT_TRUE(server.WaitFrames(1));
    // "R" holds the reason, which is handed to the OnServerKill handlers. The client closes by
    // itself; the server does not drop the socket here.
    server.Send(R"({"T":"Kill","R":"maintenance"})");
    ASSERT_TRUE(Pump([&] { return !reasons.empty(); }));
    EXPECT_EQ(reasons, std::vector<std::string>{"maintenance"});
    EXPECT_FALSE(client->IsConnected());
    // The close handling is queued, so one frame of no length is needed before closed is counted
    // and the pending request is answered.
    Advance(0);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].Error, WsClient::ERR_OFFLINE);
    Advance(1);
    ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
}

TEST_F(WsConnectionTest, CloseThenConnectAtOnceKeepsTheNewSocket) {
    ConnectNow();
    // No frame runs between Close and Connect, so the old socket's close handling is still waiting
    // when the new socket is made. It must report the close once without touching the new socket
    // or planning a reconnection.
    client->Close();
    client->Connect();
    ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(connected, 2);
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_FALSE(client->ReconnectAt()) << "the old socket's close handling left the new alone";

    Request("A.OnTheNewSocket");
    ASSERT_TRUE(server.WaitFrames(1));
    EXPECT_EQ(server.Frames()[0].connection, 2);
    server.Send(R"({"T":"Resp","ID":1})");
    ASSERT_TRUE(Pump([&] { return replies.size() == 1; }));
    EXPECT_TRUE(replies[0].Success());
    // The server has seen two connections, but only the new one may remain open.
    EXPECT_EQ(server.OpenConnections(), 1);
}

TEST_F(WsConnectionTest, WithoutAutoReconnectAClosedClientStaysClosed) {
    client->AutoReconnect = false;
    ConnectNow();
    server.Drop();
    ASSERT_TRUE(Pump([&] { return closed == 1; }));
    EXPECT_FALSE(client->ReconnectAt());
    // Longer than both the one-second and the thirty-second wait, so a reconnection planned at
    // either pace would show up.
    Advance(60);
    EXPECT_EQ(server.Connections(), 1);
}

// One address and whether the client should take it; the name becomes part of the test's name.
struct AddressCase {
    const char* name;
    const char* url;  // "{}" stands for the server's host and port
    bool accepted;
};

// The accepted rows show that the scheme's case does not matter and that a path may be left out.
// Each refused row breaks one thing: the scheme, the host, the port (99999 is above 65535), a
// space in the path, or everything at once when empty.
const AddressCase ADDRESSES[] = {
    {"UpperCaseScheme", "WS://{}/rpc", true},
    {"NoPath", "ws://{}", true},
    {"Secure", "wss://{}/rpc", false},
    {"Http", "http://{}/rpc", false},
    {"Empty", "", false},
    {"NoHost", "ws:///rpc", false},
    {"PortTooLarge", "ws://127.0.0.1:99999/", false},
    {"SpaceInPath", "ws://{}/a b", false},
};

class Addresses : public WsClientFixture, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(Addresses, AreCheckedBeforeConnecting) {
    std::string url = GetParam().url;
    if (auto at = url.find("{}"); at != std::string::npos)
        url.replace(at, 2, "127.0.0.1:" + std::to_string(server.Port()));
    client->URL = url;
    client->Connect();
    if (GetParam().accepted) {
        ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
    } else {
        // A refused address is logged, leaves the client disabled and does not count as an
        // attempt. The sixty seconds show that no retry is planned either.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[WS] URL错误:" + url));
        EXPECT_FALSE(client->Enabled());
        EXPECT_EQ(client->ConnTry(), 0);
        Advance(60);
        EXPECT_EQ(server.Connections(), 0);
    }
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, so a new
// row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Urls, Addresses, ::testing::ValuesIn(ADDRESSES),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace KPlugin::RPC::Testing
