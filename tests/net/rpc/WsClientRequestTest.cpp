// Calls this client sends: numbering, the one-in-flight queue, replies by ID, client failures.
#include "foundation/json/Json.h"
#include "tests/net/rpc/WsClientFixture.h"

namespace KPlugin::RPC::Testing {
namespace {

using Data::Json::JInt;
using Data::Json::JString;

// Collects the replies a handler receives. Record captures a pointer to this object, so it must
// stay in place for as long as a reply may arrive.
struct Heard {
    std::vector<RPCResp> replies;
    OnRPCResp Record() {
        return [this](const RPCResp& resp) { replies.push_back(resp); };
    }
};

// Builds the parameters of a call: Args("item", 7) is sent as {"item":7}.
JRef<JObject> Args(std::string_view name, int value) {
    auto args = JObject::New();
    args->Add(name, JInt::New(value));
    return args;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class WsClientRequestTest : public WsClientFixture {};

TEST_F(WsClientRequestTest, QueuedCallsGoOutOneRequestAtATimeAndRepliesFindTheirRequests) {
    ConnectNow();
    Heard first, second, third;
    // The four calls get the IDs 1 to 4 in this order, the push included. Only the first is sent
    // now; the others wait behind it.
    client->Req("Shop.Buy", Args("item", 7), first.Record());
    client->Req("Shop.Prices", nullptr, second.Record());
    client->Push("Stat.Event", Args("n", 1));
    client->Req("Shop.Stock", nullptr, third.Record());

    EXPECT_EQ(ServerText(0), R"({"T":"Req","ID":1,"A":"Shop.Buy","P":{"item":7}})");
    // That nothing was sent cannot be waited for, so the test gives a wrongly sent frame 50 ms of
    // real time to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.Frames().size(), 1u) << "the next request waits for the reply";

    // "P" comes back as Ret and "EX" as Extra. This reply also frees the queue, so the request
    // with ID 2 goes out.
    server.Send(R"({"T":"Resp","ID":1,"P":{"ok":true},"EX":{"coins":5}})");
    ASSERT_TRUE(Pump([&] { return first.replies.size() == 1; }));
    EXPECT_TRUE(first.replies[0].Success());
    EXPECT_FALSE(first.replies[0].IsNetErr);
    EXPECT_EQ(first.replies[0].Ret->ToString(), R"({"ok":true})");
    EXPECT_EQ(first.replies[0].Extra->ToString(), R"({"coins":5})");
    EXPECT_EQ(ServerText(1), R"({"T":"Req","ID":2,"A":"Shop.Prices"})");

    // The push behind the second request goes out with its reply, then the third request.
    server.Send(R"({"T":"Resp","ID":2,"E":""})");
    ASSERT_TRUE(Pump([&] { return second.replies.size() == 1; }));
    EXPECT_FALSE(second.replies[0].Success()) << "an empty error text is still an error";
    EXPECT_EQ(ServerText(2), R"({"T":"Push","ID":3,"A":"Stat.Event","P":{"n":1}})");
    EXPECT_EQ(ServerText(3), R"({"T":"Req","ID":4,"A":"Shop.Stock"})");

    // Uses ID 4, as 3 went to the push, which gets no reply and so does not hold up the queue. An
    // error may carry a result too: both Error and Ret are filled.
    server.Send(R"({"T":"Resp","ID":4,"E":"sold out","P":[1]})");
    ASSERT_TRUE(Pump([&] { return third.replies.size() == 1; }));
    EXPECT_EQ(third.replies[0].Error, "sold out");
    EXPECT_EQ(third.replies[0].Ret->ToString(), "[1]");
    EXPECT_EQ(third.replies[0].Extra, nullptr);
    EXPECT_EQ(client->AwaitingReplies(), 0u);
}

TEST_F(WsClientRequestTest, CallsSentNowPassTheWaitingQueue) {
    ConnectNow();
    Heard queued, now;
    // A.First goes out and A.Second waits for its reply. The two calls below are sent past it, so
    // the server sees First, Urgent, Note, and one call remains queued.
    client->Req("A.First", nullptr, queued.Record());
    client->Req("A.Second", nullptr, queued.Record());
    client->ReqNow("A.Urgent", nullptr, now.Record());
    client->PushNow("A.Note", nullptr);
    ASSERT_TRUE(server.WaitFrames(3));
    EXPECT_EQ(ServerFrame(1)["A"]->AsString(), "A.Urgent");
    EXPECT_EQ(ServerFrame(2)["A"]->AsString(), "A.Note");
    EXPECT_EQ(client->Queued(), 1u);

    // A.Urgent has ID 3 although it was the second frame sent: numbers are given when the call is
    // made, and the waiting A.Second already holds 2. The reply is matched by ID while A.First is
    // still open.
    server.Send(R"({"T":"Resp","ID":3,"P":"done"})");
    ASSERT_TRUE(Pump([&] { return now.replies.size() == 1; }));
    EXPECT_EQ(now.replies[0].Ret->AsString(), "done");
}

TEST_F(WsClientRequestTest, RequestsWithoutAnOpenSocketFailAtOnceAndStartConnecting) {
    Heard idle, connecting;
    // The client has not connected yet. The handler runs before Req returns, so a caller must be
    // ready for its reply at that point.
    client->Req("A.Idle", nullptr, idle.Record());
    ASSERT_EQ(idle.replies.size(), 1u) << "answered inside the call";
    EXPECT_EQ(idle.replies[0].Error, WsClient::ERR_OFFLINE);
    EXPECT_TRUE(idle.replies[0].IsNetErr);
    EXPECT_EQ(client->ConnTry(), 1) << "the failed request started a connection";

    // Still connecting: the socket exists but has not opened.
    client->Req("A.Connecting", nullptr, connecting.Record());
    ASSERT_EQ(connecting.replies.size(), 1u);
    EXPECT_EQ(connecting.replies[0].Error, WsClient::ERR_OFFLINE);
    EXPECT_EQ(client->ConnTry(), 1) << "no second connection while one is under way";

    ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
    // Looked at after the connection is open, when calls kept from before would have been sent.
    EXPECT_TRUE(server.Frames().empty()) << "failed requests are never sent later";
}

TEST_F(WsClientRequestTest, ARequestTimesOutAfterThirtySecondsAndItsLateReplyIsRefused) {
    ConnectNow();
    Heard heard;
    client->Req("A.Slow", nullptr, heard.Record());
    client->Req("A.Next", nullptr, {});
    // The request must be on its way before the clock moves, or the wait would not be measured
    // from its sending.
    ASSERT_TRUE(server.WaitFrames(1));
    // 29.5 and 0.5 are exact as floats, so the second step lands on thirty seconds and not just
    // beside it.
    Advance(29.5);
    EXPECT_TRUE(heard.replies.empty());
    Advance(0.5);
    ASSERT_EQ(heard.replies.size(), 1u);
    EXPECT_EQ(heard.replies[0].Error, WsClient::ERR_TIMEOUT);
    EXPECT_TRUE(heard.replies[0].IsNetErr);
    EXPECT_EQ(ServerFrame(1)["A"]->AsString(), "A.Next") << "the queue goes on after a time-out";

    // The time-out has already answered request 1 and forgotten it. A reply that still arrives is
    // logged as unknown, and the handler must not run a second time.
    server.Send(R"({"T":"Resp","ID":1,"P":1})");
    ASSERT_TRUE(Pump([&] { return log.Contains("收到未知请求ID 1 的回复"); }));
    EXPECT_EQ(heard.replies.size(), 1u);
}

TEST_F(WsClientRequestTest, AFailingReplyHandlerIsLoggedAndTheQueueGoesOn) {
    ConnectNow();
    // The exception is thrown inside the frame that handles the reply. If it escaped, A.After
    // would not be sent and the wait for the second frame would fail.
    client->Req("A.Throws", nullptr, [](const RPCResp&) { throw std::runtime_error("boom"); });
    Heard after;
    client->Req("A.After", nullptr, after.Record());
    ASSERT_TRUE(server.WaitFrames(1));
    // Carries neither result nor error, which is enough to complete the request and call its
    // handler.
    server.Send(R"({"T":"Resp","ID":1})");
    ASSERT_TRUE(Pump([&] { return server.Frames().size() == 2; }));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RPC回调发生异常"));
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
}  // namespace KPlugin::RPC::Testing
