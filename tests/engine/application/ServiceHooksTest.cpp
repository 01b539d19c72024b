/*
 * Checks that a ServiceHooks object links a World to the application's notices and to web requests
 * for as long as it lives. The events, settings and requests are shared by the whole process, so
 * the fixture points them at a scratch folder and puts them back after each test.
 */
#include "engine/application/ServiceHooks.h"

#include <gtest/gtest.h>

#include "engine/application/Application.h"

#include "engine/files/AppFolders.h"
#include "engine/settings/StoredSettings.h"
#include "engine/web/WebRequests.h"
#include "tests/engine/support/Recorder.h"
#include "tests/engine/support/ScratchFolder.h"
#include "tests/engine/web/LoopbackServer.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class ServiceHooksTest : public testing::Test {
protected:
    void SetUp() override {
        AppFolders::SetPersistentDataPath(scratch.Path());
        StoredSettings::CloseShared();
    }
    void TearDown() override {
        StoredSettings::CloseShared();
        AppFolders::SetPersistentDataPath({});
        // One test sends a quit, after which the shared events would stay silent for later tests.
        ApplicationEvents::Shared().ResetState();
    }

    Testing::ScratchFolder scratch;
    EngineTest::Journal journal;  // outlives the world, which still writes to it as it ends
    World world;
    // Node::Create is given no world, so world has to be built before this initialiser runs.
    EngineTest::Recorder* behaviour =
        Node::Create("Root")->AddComponent<EngineTest::Recorder>(journal, "A");
};

TEST_F(ServiceHooksTest, ApplicationNoticesReachTheBehavioursWhileHooked) {
    // Drops the lines written while the behaviour was created, leaving only the notices to
    // compare.
    journal.Take();
    {
        ServiceHooks hooks(world);
        Application::Events().NotifyPause();
        Application::Events().NotifyResume();
        Application::Events().NotifyQuit();
        EXPECT_EQ(journal.Take(),
                  (Lines{"A.OnApplicationPause", "A.OnApplicationResume", "A.OnApplicationQuit"}));
    }
    // Without this the earlier quit alone would silence the pause, and the empty journal would
    // prove nothing about the hooks being gone.
    ApplicationEvents::Shared().ResetState();
    Application::Events().NotifyPause();
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(ServiceHooksTest, WhatABehaviourStoresOnPauseIsSaved) {
    StoredSettings::Shared();  // opened, and listening, before the hooks
    ServiceHooks hooks(world);
    behaviour->inside = [](const std::string& callback) {
        if (callback == "OnApplicationPause")
            StoredSettings::Shared().SetString("K_ALIVE", "1767225600");
    };

    Application::Events().NotifyPause();

    // A second StoredSettings reads the file itself, so a value held only in the shared object's
    // memory would not pass.
    EXPECT_EQ(StoredSettings(scratch / "settings.txt").GetString("K_ALIVE"), "1767225600");
}

TEST_F(ServiceHooksTest, WebRequestsAdvanceWithTheFrames) {
    Testing::LoopbackServer server;
    server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello", "text/plain");
    });
    server.Start();
    ServiceHooks hooks(world);
    auto request = WebRequest::Get(server.Url("/hello"));
    bool done = false;
    // Set before Send, so the completion cannot come ahead of its callback.
    request->SetOnDone([&](WebRequest&) { done = true; });
    WebRequests::Shared().Send(request);

    // The cap on frames makes a request that never finishes fail at the assertion below instead of
    // hanging the run.
    for (int frame = 0; frame < 2000 && !done; ++frame) {
        world.Step(0.016f);
        WebRequests::Shared().Wait(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(request->Body(), "hello");
}

}  // namespace
}  // namespace Engine
