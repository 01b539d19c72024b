/*
 * Tests the bridge between the game and its native host by putting a recording host in the
 * platform's place. The module asks the host for a method name by function number, calls that
 * method, and hands over a listener through which answers and events come back. A test reads the
 * callback number out of a recorded call and answers it through that listener; the handler then
 * runs on the next frame, whereas events run at once. The host has to be set before the client is
 * created, because start-up already calls it and waits for its init answer.
 */
#include "platform/NativeModule.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/Defines.h"
#include "engine/application/Application.h"
#include "foundation/engine/SecurePrefs.h"
#include "platform/LoginModule.h"
#include "platform/NativeFuncs.h"
#include "tests/client/support/ClientFixture.h"

namespace GameClient {
namespace {

// A host that records each call with its arguments and answers what the test tells it to.
class RecordingHost final : public INativeHost {
public:
    // An empty name tells the module that the host has no such method; setting `unnamed` brings
    // that about for one function.
    std::string GetFunc(std::int32_t number) override {
        for (const NativeFunc& func : NativeFuncs()) {
            if (func.number == number && func.name != unnamed)
                return "host_" + std::string(func.name);
        }
        return {};
    }
    NativeValue Call(const std::string& method, const NativeArgs& args) override {
        // Recorded before anything else, so a call that goes on to throw is in the list too.
        calls.push_back({method, args});
        if (method == "host_setCallback")
            listener = std::get<std::shared_ptr<INativeListener>>(args.at(0));
        // The answer is given from inside the init call itself, so host_setCallback must have come
        // earlier to supply the listener. With initAnswer reset the host stays silent and start-up
        // keeps waiting.
        if (method == "host_init" && initAnswer)
            listener->onCallback(std::get<std::int32_t>(args.at(0)), *initAnswer);
        if (method == "host_getDeviceID") {
            if (deviceIdFails) throw std::runtime_error("the host cannot tell");
            return deviceId;
        }
        return {};
    }
    // The callback number the last call of `method` carried at `position`.
    std::int32_t NumberOf(const std::string& method, std::size_t position = 0) const {
        // Searches from the newest call back. A method that was never called gives 0, which is
        // neither an issued number, as those start at 1, nor the -1 for no handler.
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->first == method) return std::get<std::int32_t>(call->second.at(position));
        }
        return 0;
    }

    std::vector<std::pair<std::string, NativeArgs>> calls;
    std::shared_ptr<INativeListener> listener;
    std::optional<std::string> initAnswer =
        R"({"Config": {"is_level": 7}, "LoginData": {"openid": "x"}})";
    std::string deviceId = "host-device";
    bool deviceIdFails = false;
    std::string unnamed;  // a call this host has no method for
};

class NativeBridgeTest : public TestSupport::ClientFixture {
protected:
    NativeBridgeTest() { NativeModule::SetHost(recording); }

    NativeModule& Native() { return *Client::Ins()->Native; }
    // Records what a handler receives: the answer's text, or "nothing".
    NativeHandler Recorder(std::string name) {
        // A null answer becomes "nothing", which keeps it apart from an empty object, recorded as
        // "{}".
        return [this, name](const JRef<JObject>& answer) {
            received.push_back(name + ":" + (answer ? answer->ToString() : std::string("nothing")));
        };
    }

    std::shared_ptr<RecordingHost> recording = std::make_shared<RecordingHost>();
    std::vector<std::string> received;
};

TEST_F(NativeBridgeTest, StartUpWaitsForTheHostsInitAnswer) {
    // Has to happen before the client is created, or init would be answered during start-up.
    recording->initAnswer.reset();
    Client* client = CreateClient();
    Step(5);
    EXPECT_FALSE(client->Inited) << "no answer to init, no start-up";
    EXPECT_EQ(recording->calls.at(0).first, "host_setCallback");
    EXPECT_EQ(recording->calls.at(1).first, "host_init");

    recording->listener->onCallback(recording->NumberOf("host_init"),
                                    R"({"Config": {"is_level": 7}})");
    EXPECT_FALSE(client->Inited) << "answers are handed on one frame later";
    Step();
    EXPECT_TRUE(client->Inited);
    EXPECT_EQ(client->Config.is_level, 7);
    EXPECT_FALSE(client->Login->LoginData);
}

TEST_F(NativeBridgeTest, InitAnswerWithoutConfigStillCompletes) {
    // An empty object, text that is not JSON, and fields of the wrong kind: each still completes
    // start-up, with is_level at 3 and no login data.
    for (const char* answer : {"{}", "not an object", R"({"Config": 5, "LoginData": [1]})"}) {
        SCOPED_TRACE(answer);
        recording->initAnswer = answer;
        Client* client = StartClient();
        EXPECT_EQ(client->Config.is_level, 3);
        EXPECT_FALSE(client->Login->LoginData);
        Relaunch();
    }
}

TEST_F(NativeBridgeTest, CallbackNumbersStartAtOneAndNoHandlerIsMinusOne) {
    StartClient();
    const std::int32_t initNumber = recording->NumberOf("host_init");
    EXPECT_EQ(initNumber, 1);
    Native().CameraScan({});
    EXPECT_EQ(recording->NumberOf("host_cameraScan"), -1);
    // Init took number 1 and the call without a handler used none up, so the two handlers here get
    // 2 and 3.
    Native().ShowVideoAds("shop", Recorder("start"), Recorder("finish"));
    EXPECT_EQ(recording->NumberOf("host_showVideoAds", 1), 2);
    EXPECT_EQ(recording->NumberOf("host_showVideoAds", 2), 3);
    EXPECT_EQ(std::get<std::string>(recording->calls.back().second.at(0)), "shop");
}

// Numbering must carry on across a restart. If it began again at 1, both scans would get number 2,
// and the late answer to the first would run the second one's handler.
TEST_F(NativeBridgeTest, AnAnswerOwedBeforeARestartReachesNoHandlerAfterIt) {
    StartClient();
    Native().CameraScan(Recorder("before"));
    const std::int32_t owed = recording->NumberOf("host_cameraScan");
    Relaunch();
    StartClient();
    Native().CameraScan(Recorder("after"));
    EXPECT_NE(recording->NumberOf("host_cameraScan"), owed);

    recording->listener->onCallback(owed, "{}");
    Step();
    // The streamed message is evaluated only when the check fails, so front() is not called on the
    // empty list.
    EXPECT_TRUE(received.empty()) << received.front();
}

TEST_F(NativeBridgeTest, AnswersArriveOneFrameLaterOnceAndAsObjectsOrNothing) {
    StartClient();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "nothing"},
        {"null", "nothing"},
        {"[1]", "nothing"},
        {"{}", "{}"},
        {R"({"Code":"x"})", R"({"Code":"x"})"}};
    for (const auto& [answer, expected] : cases) {
        received.clear();
        Native().CameraScan(Recorder("scan"));
        const std::int32_t number = recording->NumberOf("host_cameraScan");
        recording->listener->onCallback(number, answer);
        // A second answer to the same number is ignored: after the step only the first has
        // arrived, and only once.
        recording->listener->onCallback(number, R"({"second": "answer"})");
        EXPECT_TRUE(received.empty()) << answer;
        Step();
        EXPECT_EQ(received, (std::vector<std::string>{"scan:" + expected})) << answer;
    }
    recording->listener->onCallback(999, "{}");  // never issued
    Step();
    // The one entry is left over from the last case above; the unknown number added nothing.
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(NativeBridgeTest, EventsRunAtOnceInRegistrationOrder) {
    StartClient();
    const NativeEventToken first = Native().RegisterEvent("IAP.Result", Recorder("first"));
    // A handler that throws is logged as an error and does not stop the ones registered after it,
    // so "third" still runs.
    Native().RegisterEvent("IAP.Result",
                           [](const JRef<JObject>&) { throw std::runtime_error("grant failed"); });
    Native().RegisterEvent("IAP.Result", Recorder("third"));
    recording->listener->onEvent("IAP.Result", R"({"n":1})");
    EXPECT_EQ(received, (std::vector<std::string>{R"(first:{"n":1})", R"(third:{"n":1})"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "grant failed"));

    Native().RemoveEvent("IAP.Result", first);
    // Text that is not JSON still reaches the handler, as null. With "first" removed by its token,
    // this adds one entry to the two from before, and the event without listeners adds none.
    recording->listener->onEvent("IAP.Result", "oops");
    recording->listener->onEvent("Nobody.Listens", "{}");
    EXPECT_EQ(received.back(), "third:nothing");
    EXPECT_EQ(received.size(), 3u);
}

TEST_F(NativeBridgeTest, ConfigUpdateEventFeedsTheThirdLayer) {
    Client* client = StartClient();
    client->Config.UpdateServerConfig(JObject::Parse(R"({"is_time": 30})"));
    // The event's 60 wins over the 30 from the server config. No step is needed, as events are
    // handled within the call.
    recording->listener->onEvent(std::string(Defines::ConfigUpdateEvent), R"({"is_time": 60})");
    EXPECT_EQ(client->Config.is_time, 60);
    EXPECT_EQ((*client->Config.ThirdConfig)["is_time"]->OptInt(0), 60);
}

TEST_F(NativeBridgeTest, CallsTheHostCannotTakeFailWithTheirName) {
    StartClient();
    recording->unnamed = "review";
    try {
        Native().Review();
        FAIL() << "expected a failure";
    } catch (const NativeFuncError& failure) {
        EXPECT_STREQ(failure.what(), "NativeFunc review not found");
    }
    // Without any host the call fails with the same exception type, so a caller has one kind of
    // failure to handle.
    NativeModule::SetHost(nullptr);
    EXPECT_THROW(Native().MoreGame(), NativeFuncError);
}

TEST_F(NativeBridgeTest, DeviceIdRules) {
    StartClient();
    struct Case {
        std::string fromHost;
        std::string expected;
    };
    const std::string engineId = Engine::Application::DeviceUniqueIdentifier();
    // Spaces are removed inside the id as well as around it, so "  ab 12-cd  " becomes "ab12-cd".
    // An answer with nothing usable in it gives way to the engine's own id.
    for (const Case& c :
         {Case{"  ab 12-cd  ", "ab12-cd"}, Case{"", engineId},
          Case{"00000000-0000-0000-0000-000000000000", engineId}, Case{" ", engineId}}) {
        // A stored id would be returned without asking the host, so it is cleared before each
        // case.
        KPlugin::SecurePrefs::SetString("UDID", "");
        NativeModule::SetHost(recording);  // a new binding asks again
        recording->deviceId = c.fromHost;
        EXPECT_EQ(Native().GetDeviceID(), c.expected) << "host said \"" << c.fromHost << '"';
        EXPECT_EQ(KPlugin::SecurePrefs::GetString("UDID"), c.expected);
    }

    // Once stored, the id stays, whatever the host says on a later run.
    recording->deviceId = "something else";
    NativeModule::SetHost(recording);
    const std::size_t callsBefore = recording->calls.size();
    // The last case stored the engine's id, so that is what comes back and not the host's new
    // answer.
    EXPECT_EQ(Native().GetDeviceID(), engineId);
    EXPECT_EQ(recording->calls.size(), callsBefore) << "the host was not asked";
}

TEST_F(NativeBridgeTest, HostFailureLeavesTheEngineIdForTheRunUnstored) {
    // The analytics module is the first to ask, while the client starts; its failure is the
    // start-up's.
    recording->deviceIdFails = true;
    StartClient();
    ASSERT_TRUE(startupFailure);
    EXPECT_THROW(std::rethrow_exception(startupFailure), std::runtime_error);
    // Asking again after the failure does not throw but gives the engine's id. It is not written
    // to "UDID", so it does not become the stored id for later runs.
    EXPECT_EQ(Native().GetDeviceID(), Engine::Application::DeviceUniqueIdentifier());
    EXPECT_EQ(KPlugin::SecurePrefs::GetString("UDID"), "");
}

TEST_F(NativeBridgeTest, TrackingAnswersInTheSameCall) {
    StartClient();
    Native().RequestTracking(Recorder("tracking"));
    // There is no step before this check, and the recording host calls back only for init, so the
    // module itself gives this answer, within the call.
    EXPECT_EQ(received, (std::vector<std::string>{R"(tracking:{"Status":1})"}));
}

TEST_F(NativeBridgeTest, ArgumentsTravelInTheirOrderAndKinds) {
    StartClient();
    Native().ReportEvent("Level_Start", {{"level", 3.0}, {"name", std::string("3")}});
    // The time is too large for 32 bits, so reading it back as a 64-bit value shows that it was
    // not cut short on the way.
    Native().LocalNotification("Title", "Come back", 1'773'500'000'000, true);
    Native().Vibrator(5, 1);
    Native().Login({}, Recorder("login"));
    // Start-up has made calls of its own, so these are counted from the end: report fourth from
    // last, notification third, vibration second, login last. This holds as long as each of them
    // makes exactly one host call. std::get throws if an argument arrived as another kind.
    const auto& report = recording->calls.at(recording->calls.size() - 4).second;
    EXPECT_EQ(std::get<std::string>(report.at(0)), "Level_Start");
    EXPECT_EQ(std::get<NativeMap>(report.at(1)),
              (NativeMap{{"level", 3.0}, {"name", std::string("3")}}));
    const auto& notification = recording->calls.at(recording->calls.size() - 3).second;
    EXPECT_EQ(std::get<std::int64_t>(notification.at(2)), 1'773'500'000'000);
    EXPECT_TRUE(std::get<bool>(notification.at(3)));
    const auto& login = recording->calls.back().second;
    // Login was given no data object, and the host receives that as the text "{}".
    EXPECT_EQ(std::get<std::string>(login.at(0)), "{}");
}

}  // namespace
}  // namespace GameClient
