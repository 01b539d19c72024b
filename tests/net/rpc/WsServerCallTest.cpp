// Frames the server starts: calls routed to handlers, pings, and frames that cannot be read.
#include "engine/core/World.h"
#include "foundation/json/Json.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/Base64.h"
#include "tests/net/rpc/WsClientFixture.h"

namespace KPlugin::RPC::Testing {
namespace {

using Data::Json::JInt;

// The three handlers cover the ways a call can end: a result, an error and an exception. They are
// registered before the connection opens, so a call in the first frame already finds its handler.
// The base SetUp must run first because the registrations go through client.
class WsServerCallTest : public WsClientFixture {
protected:
    void SetUp() override {
        WsClientFixture::SetUp();
        client->Router.Register("Calc.Add", [](const RPCReq& call) {
            call.RetSuccess(JInt::New(call.Param["a"]->AsInt() + call.Param["b"]->AsInt()));
        });
        client->Router.Register("Calc.Fail", [](const RPCReq& call) { call.RetError("no"); });
        client->Router.Register("Calc.Throw",
                                [](const RPCReq&) { throw std::runtime_error("handler broke"); });
    }

    // Sends `frame`, then a marker request whose reply comes back after any reply to `frame`.
    std::vector<std::string> RepliesTo(const std::string& frame) {
        // Frames recorded earlier in the test are counted here and skipped later, so they cannot
        // pass for replies to this frame.
        const std::size_t before = server.Frames().size();
        server.Send(frame);
        server.Send(R"({"T":"Req","ID":99,"A":"Calc.Fail"})");
        const std::string marker = R"({"T":"Resp","ID":99,"E":"no"})";
        // Waiting for the marker bounds the wait even when the frame gets no reply: once the
        // marker is the last frame recorded, a reply to the earlier frame would already be in
        // front of it.
        auto seen = [&] {
            auto frames = server.Frames();
            return !frames.empty() && frames.back().text == marker;
        };
        EXPECT_TRUE(Pump(seen));
        auto frames = server.Frames();
        std::vector<std::string> replies;
        // The bound i + 1 leaves out the marker itself. With before = 0 and the frames {reply,
        // marker}, only index 0 is copied; with the marker alone the result is empty.
        for (std::size_t i = before; i + 1 < frames.size(); ++i) replies.push_back(frames[i].text);
        return replies;
    }
};

struct ServerCallCase {
    const char* name;
    const char* frame;
    const char* reply;  // null: no frame goes back
};

// PushHandled runs the same handler as RequestAnswered, and that handler calls RetSuccess both
// times. Only the "T" of the frame decides that the push gets no reply. An unknown name is
// answered with an error for a request and with silence for a push.
const ServerCallCase SERVER_CALLS[] = {
    {"RequestAnswered", R"({"T":"Req","ID":7,"A":"Calc.Add","P":{"a":1,"b":2}})",
     R"({"T":"Resp","ID":7,"P":3})"},
    {"RequestFailed", R"({"T":"Req","ID":8,"A":"Calc.Fail"})", R"({"T":"Resp","ID":8,"E":"no"})"},
    {"UnknownRequest", R"({"T":"Req","ID":9,"A":"Calc.Nope"})",
     R"({"T":"Resp","ID":9,"E":"RPC请求不支持"})"},
    {"MalformedAction", R"({"T":"Req","ID":10,"A":"Calc"})",
     R"({"T":"Resp","ID":10,"E":"RPC请求不支持"})"},
    {"UnknownPush", R"({"T":"Push","ID":11,"A":"Calc.Nope"})", nullptr},
    {"PushHandled", R"({"T":"Push","ID":12,"A":"Calc.Add","P":{"a":1,"b":2}})", nullptr},
    {"Ping", R"({"T":"Ping","P":1234})", R"({"T":"Pong","P":1234})"},
    {"UnknownKind", R"({"T":"Hello","ID":1})", nullptr},
};

class ServerCalls : public WsServerCallTest,
                    public ::testing::WithParamInterface<ServerCallCase> {};

// Both texts are parsed and written out again before they are compared, so spacing in the expected
// text makes no difference.
TEST_P(ServerCalls, AreAnsweredAsTheirKindAsks) {
    ConnectNow();
    std::vector<std::string> replies = RepliesTo(GetParam().frame);
    if (GetParam().reply) {
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(JObject::OptParse(replies[0])->ToString(),
                  JObject::OptParse(GetParam().reply)->ToString());
    } else {
        // The message is evaluated only when the expectation fails, which is when replies has an
        // element 0 to print.
        EXPECT_TRUE(replies.empty()) << replies[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, ServerCalls, ::testing::ValuesIn(SERVER_CALLS),
                         [](const auto& param) { return std::string(param.param.name); });

// RepliesTo also waits for the marker's reply, so this shows that the client still handles calls
// after a handler has thrown.
TEST_F(WsServerCallTest, AThrowingHandlerIsLoggedAndSendsNoReply) {
    ConnectNow();
    EXPECT_TRUE(RepliesTo(R"({"T":"Req","ID":13,"A":"Calc.Throw"})").empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RPC处理发生异常"));
    EXPECT_TRUE(log.Contains("handler broke"));
}

// The clock is followed by hand. It stands at 2 s when the ping leaves, so the stamp is 2000; the
// pong arrives at 2.25 s and gives 2250 - 2000 = 250. At 3 s a full second has passed since the
// first ping and the second leaves with 3000.
TEST_F(WsServerCallTest, ThePingDelayIsTheClockTimeFromPingToPong) {
    // The server's own pong would set the delay before the scripted one does, and pings are left
    // out of the record by default, so both settings have to change before connecting.
    server.AnswerPings(false);
    server.IgnoreKinds({});
    client->AutoPing = true;
    Advance(2);
    ConnectNow();  // the first ping goes out with the first frame after opening
    JRef<JObject> ping = ServerFrame(0);
    ASSERT_EQ(ping["T"]->AsString(), "Ping");
    EXPECT_EQ(ping["P"]->AsLong(), 2000) << "real milliseconds since start";
    Advance(0.25);
    server.Send(R"({"T":"Pong","P":2000})");
    ASSERT_TRUE(Pump([&] { return client->Ping != 0; }));
    EXPECT_EQ(client->Ping, 250);
    EXPECT_EQ(server.Frames().size(), 1u) << "one ping a second";
    Advance(0.75);
    EXPECT_EQ(ServerFrame(1)["P"]->AsLong(), 3000);
}

// The handler keeps a copy of the call and returns without answering, as a handler that works
// across frames would. Answering that copy once the client's node is destroyed must neither crash
// nor send.
TEST_F(WsServerCallTest, ACallAnsweredAfterTheClientIsGoneSendsNothing) {
    std::vector<RPCReq> kept;
    client->Router.Register("Calc.Later", [&](const RPCReq& call) { kept.push_back(call); });
    ConnectNow();
    server.Send(R"({"T":"Req","ID":3,"A":"Calc.Later"})");
    ASSERT_TRUE(Pump([&] { return kept.size() == 1; }));
    Engine::Destroy(client->GetNode());
    Advance(0);
    kept[0].RetSuccess(JInt::New(1));
    EXPECT_TRUE(server.Frames().empty());
}

// Frames that cannot be read, with and without encipherment; each is logged and dropped, and the
// connection goes on.
constexpr const char* KEY = "0123456789abcdef";
// Like the key, this is sixteen characters long, which is the AES block size.
constexpr const char* IV = "fedcba9876543210";

struct BadFrameCase {
    const char* name;
    // Says whether the client is given a key, not whether the text is enciphered:
    // PlainWhereEnciphered sends plain JSON to a client that expects cipher text.
    bool enciphered;
    std::string text;
};

std::vector<BadFrameCase> BadFrameCases() {
    using Security::AESUtil::Encrypt;
    // Five bytes make valid Base64, but the decoded length is no multiple of the 16-byte AES
    // block, so this case gets past the decoding and fails at the deciphering.
    const std::uint8_t five[] = {1, 2, 3, 4, 5};
    return {
        {"NotJson", false, "{\"T\":"},
        {"NotAnObject", false, "[1,2]"},
        {"ReplyWithoutId", false, R"({"T":"Resp"})"},
        {"CallWithTextId", false, R"({"T":"Req","ID":"7","A":"Calc.Add"})"},
        {"CallWithoutAction", false, R"({"T":"Req","ID":7})"},
        {"CallWithArrayArguments", false, R"({"T":"Req","ID":7,"A":"Calc.Add","P":[1]})"},
        {"PingWithoutStamp", false, R"({"T":"Ping"})"},
        {"PongWithTextStamp", false, R"({"T":"Pong","P":"x"})"},
        {"NotBase64", true, "not base64 at all!"},
        {"NotBlockSized", true, Security::Base64Encode(five)},
        {"PlainWhereEnciphered", true, R"({"T":"Ping","P":1})"},
        {"EncipheredNotJson", true, Encrypt("hello", KEY, IV)},
    };
}

class BadFrames : public WsServerCallTest, public ::testing::WithParamInterface<BadFrameCase> {};

// Logging is only half of the check. A normal request and reply follow on the same connection,
// which shows that the bad frame did not disturb later traffic.
TEST_P(BadFrames, AreLoggedAndDropped) {
    if (GetParam().enciphered) {
        client->EncryptKey = KEY;
        client->EncryptIV = IV;
    }
    ConnectNow();
    server.Send(GetParam().text);
    // The log is expected to hold the text as it came over the wire, so the same check serves
    // plain and enciphered cases.
    ASSERT_TRUE(Pump([&] { return log.Contains("[WS] 收到数据格式异常：" + GetParam().text); }));
    EXPECT_TRUE(client->IsConnected());

    std::vector<RPCResp> replies;
    client->Req("A.Still", nullptr, [&](const RPCResp& resp) { replies.push_back(resp); });
    // This blocks the test's thread without stepping the world, so the request has to leave the
    // client without another frame being run.
    ASSERT_TRUE(server.WaitFrames(1));
    const std::string reply = R"({"T":"Resp","ID":1,"P":1})";
    server.Send(GetParam().enciphered ? Security::AESUtil::Encrypt(reply, KEY, IV) : reply);
    ASSERT_TRUE(Pump([&] { return replies.size() == 1; }));
    EXPECT_TRUE(replies[0].Success());
}

INSTANTIATE_TEST_SUITE_P(Frames, BadFrames, ::testing::ValuesIn(BadFrameCases()),
                         [](const auto& param) { return std::string(param.param.name); });

// One exchange in each direction: the client's request is deciphered here, then an enciphered call
// is answered, and last the client's own request gets its reply. The server's call, ID 5, is
// handled while request 1 is still waiting.
TEST_F(WsServerCallTest, EncipheredFramesTravelAsBase64BothWays) {
    client->EncryptKey = KEY;
    client->EncryptIV = IV;
    ConnectNow();
    std::vector<RPCResp> replies;
    client->Req("Calc.Remote", nullptr, [&](const RPCResp& resp) { replies.push_back(resp); });
    const std::string sent = ServerText(0);
    // The Base64 alphabet has no brace, so finding one would mean that JSON went out in the clear.
    EXPECT_EQ(sent.find('{'), std::string::npos) << sent;
    EXPECT_EQ(Security::AESUtil::Decrypt(sent, KEY, IV), R"({"T":"Req","ID":1,"A":"Calc.Remote"})");

    server.Send(Security::AESUtil::Encrypt(R"({"T":"Req","ID":5,"A":"Calc.Add","P":{"a":2,"b":3}})",
                                           KEY, IV));
    // Frame 0 is the client's request and frame 1 its answer to the call, 2 + 3 = 5.
    ASSERT_TRUE(Pump([&] { return server.Frames().size() == 2; }));
    EXPECT_EQ(Security::AESUtil::Decrypt(ServerText(1), KEY, IV), R"({"T":"Resp","ID":5,"P":5})");

    server.Send(Security::AESUtil::Encrypt(R"({"T":"Resp","ID":1,"P":"ok"})", KEY, IV));
    ASSERT_TRUE(Pump([&] { return replies.size() == 1; }));
    EXPECT_EQ(replies[0].Ret->AsString(), "ok");
}

}  // namespace
}  // namespace KPlugin::RPC::Testing
