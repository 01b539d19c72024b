// The check itself: what is sent, and what each kind of answer makes the manager report.
#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "foundation/json/JString.h"
#include "tests/engine/web/LoopbackServer.h"
#include "tests/net/update/UpdateFixture.h"

namespace KPlugin::Update {
namespace {

using Calls = std::vector<std::string>;

class UpdateCheckTest : public UpdateFixture {};

TEST_F(UpdateCheckTest, SwitchedOffNothingIsSentAndNothingReported) {
    Manager().Init(VERSION, false);
    Check();
    Manager().GotoPatchUpdate();
    // No callback can end the wait here, so a fixed 30 frames, 1.5 seconds of world time, give a
    // wrongly sent request the chance to show up.
    for (int i = 0; i < 30; ++i) loop.world.Step(0.05f);
    EXPECT_TRUE(Checks().empty());
    EXPECT_TRUE(listener->calls.empty());
    // Switched off gives -1, which differs from the 0 of a manager that is on but has no patches
    // yet.
    EXPECT_EQ(Manager().PatchVersionCode(), -1);
}

TEST_F(UpdateCheckTest, TheRequestCarriesBothVersionsAndTheCustomDataReplacesInPlace) {
    Manager().Init(VERSION, true);
    auto data = JObject::New();
    data->Add("appId", Data::Json::JString::New("app"));
    data->Add("version", Data::Json::JString::New("custom"));
    Manager().CheckUpdate(service.Url() + "/api/update/check", data, listener);
    ASSERT_TRUE(RunUntil("Pass"));
    // The custom "version" takes over the value but keeps the first place in the object, while
    // "appId", a new key, goes to the end.
    EXPECT_EQ(Checks(), Calls{R"({"version":"custom","patchVersion":0,"appId":"app"})"});
}

TEST_F(UpdateCheckTest, EachAnswerTypeFromTheServiceGivesItsCallbacks) {
    Manager().Init(VERSION, true);
    // Nothing published: no update, and an empty folder verifies.
    Check();
    ASSERT_TRUE(RunUntil("Pass"));
    EXPECT_EQ(listener->calls, (Calls{"VerifyStart", "VerifySuccess", "Pass"}));

    listener->calls.clear();
    // Otherwise the listener would start the download from inside the callback, and more lines
    // would follow the single one expected below.
    listener->followPatches = false;
    // Ten bytes: the patch set states no size, and the "10" in the reported line comes from this
    // file.
    PublishFile("UI_!_MainBoard", "0123456789");
    Publish(
        R"({"PatchVersion": 2, "Info": "new look", "Patches": {"UI_!_MainBoard": {"Version": 1}}})");
    Check();
    ASSERT_TRUE(RunUntil("FindPatch"));
    EXPECT_EQ(listener->calls, Calls{"FindPatch new look 10"});
    EXPECT_EQ(Manager().LastUpdateType(), UpdateType::Patch);

    listener->calls.clear();
    std::string opened;
    // The opener captures the local string by reference, so it has to be removed again before the
    // test returns.
    Engine::Application::SetUrlOpener([&](const std::string& url) {
        opened = url;
        return true;
    });
    // Main version 6 is above the running 5, so the answer is a main update. Publishing replaces
    // the whole patch set from before.
    Publish(R"({"Main": {"Version": 6, "URL": "https://store.example/ballsort", "Info": "v6"}})");
    Check();
    ASSERT_TRUE(RunUntil("FindMain"));
    EXPECT_EQ(listener->calls, Calls{"FindMain v6"});
    Manager().GoToMainUpdate();
    Engine::Application::SetUrlOpener({});
    EXPECT_EQ(opened, "https://store.example/ballsort");
}

TEST_F(UpdateCheckTest, TransportFailuresRefusalsAndAStalledServiceAreErrors) {
    Manager().Init(VERSION, true);
    service.SetFault("error", 1);
    Check();
    ASSERT_TRUE(RunUntil("Error"));
    EXPECT_EQ(listener->calls, Calls{"Error service fault"});

    // The old "Error" line has to go first, since RunUntil searches everything recorded and would
    // accept it as the new answer.
    listener->calls.clear();
    service.SetFault("reset", 1);
    Check();
    ASSERT_TRUE(RunUntil("Error"));
    ASSERT_EQ(listener->calls.size(), 1u);
    // The wording depends on the transport, so the test asks only that some text follows the
    // prefix.
    EXPECT_NE(listener->calls[0], "Error ") << "the transport's own text";

    listener->calls.clear();
    service.SetFault("slow", 1, 30);
    Check();
    // The request pump's time-out, on the world's clock: a stalled service no longer stalls the
    // check for the rest of the run.
    for (int i = 0; i < 21; ++i) loop.world.Step(1);
    EXPECT_EQ(listener->calls, Calls{"Error TimeOut"});
}

// Answers the local service never gives, from a server of the test's own.
struct OddAnswer {
    const char* name;
    const char* body;
    // An empty list means that the listener must hear nothing at all.
    Calls calls;
};

class OddAnswerTest : public UpdateFixture, public ::testing::WithParamInterface<OddAnswer> {};

// Several of these answers lead to no callback, so the test waits for the request to close and not
// for a line from the listener. The three further frames let anything that follows the response be
// recorded before the exact comparison.
TEST_P(OddAnswerTest, IsReportedAsThePartSays) {
    Engine::Testing::LoopbackServer odd;
    odd.Routes().Post("/check", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(GetParam().body, "application/json");
    });
    odd.Start();
    Manager().Init(VERSION, true);
    Manager().CheckUpdate(odd.Url("/check"), JObject::New(), listener);
    ASSERT_TRUE(RunUntilIdle());
    for (int i = 0; i < 3; ++i) loop.world.Step(0.05f);
    EXPECT_EQ(listener->calls, GetParam().calls);
}

// A refusal counts by the presence of "E", even with an empty text, which leaves "Error " with its
// trailing space. An answer that is no object, is no JSON or has an unknown type is dropped
// silently, while an object without "P" means no update and goes on to verification.
INSTANTIATE_TEST_SUITE_P(Answers, OddAnswerTest,
                         ::testing::Values(OddAnswer{"EmptyRefusal", R"({"E": ""})", {"Error "}},
                                           OddAnswer{"NotAnObject", R"([1, 2])", {}},
                                           OddAnswer{"NotJson", "<html>", {}},
                                           OddAnswer{"UnknownType", R"({"P": {"Type": 3}})", {}},
                                           OddAnswer{"NoPayloadIsNoUpdate",
                                                     R"({})",
                                                     {"VerifyStart", "VerifySuccess", "Pass"}}),
                         [](const ::testing::TestParamInfo<OddAnswer>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace KPlugin::Update
