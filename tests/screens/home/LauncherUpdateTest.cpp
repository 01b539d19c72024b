// The launcher with the update check switched on, against the built gamecentre-service: when it
// checks, what a found patch and a full update make it do, and the three-hour throttle on resumes.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "client/GameCentreLink.h"
#include "engine/application/Application.h"
#include "engine/core/Ref.h"
#include "net/http/HttpManager.h"
#include "platform/gamecenter/KGameCenter.h"
#include "platform/gamecenter/KGameCenterLink.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/service/support/ServiceProcess.h"

namespace {

using KPlugin::KGameCenter::KGameCenter;

class LauncherUpdateTest : public TestSupport::ScreenFixture {
protected:
    LauncherUpdateTest() {
        UI::ModMenu::contentUpdates = true;
        UI::ModMenu::passUpdateTime = 0;
        KPlugin::KGameCenter::KGameCenterLink::Install();
        KGameCenter::SetBaseURL(service.Url());
    }
    ~LauncherUpdateTest() override {
        UI::ModMenu::contentUpdates = false;
        UI::ModMenu::passUpdateTime = 0;
        GameClient::GameCentreLink::Install(nullptr);
        KGameCenter::SetBaseURL({});
        Engine::Application::SetUrlOpener({});
    }

    std::size_t Checks() const {
        std::ifstream in(serviceData / "calls.jsonl");
        std::size_t count = 0;
        for (std::string line; std::getline(in, line);)
            count += line.find("\"patchVersion\"") != std::string::npos;
        return count;
    }
    // Frames until the service has seen `checks` update checks and every request is answered.
    bool RunUntilChecks(std::size_t checks) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Checks() < checks || KPlugin::Http::HttpManager::ins().OpenCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Step(3);
        return Checks() == checks;
    }
    // Back from the background (a resume while running is not passed on).
    void Resume() {
        Engine::Application::Events().NotifyPause();
        Engine::Application::Events().NotifyResume();
        Step(3);
    }

    TestSupport::TempFolder serviceData;
    TestSupport::ServiceProcess service{serviceData.Path()};
};

TEST_F(LauncherUpdateTest, ResumesWithinThreeHoursOfAPassSendNoCheckALaterOneDoes) {
    OpenMenu();
    ASSERT_TRUE(RunUntilChecks(1));
    EXPECT_EQ(UI::ModMenu::passUpdateTime, clock->UnixSeconds());
    Resume();
    clock->Advance(std::chrono::seconds(10800));
    Resume();
    EXPECT_TRUE(RunUntilChecks(1)) << "10800 seconds are not more than three hours";
    clock->Advance(std::chrono::seconds(1));
    Resume();
    EXPECT_TRUE(RunUntilChecks(2));
}

TEST_F(LauncherUpdateTest, APatchFoundAndPassedRestartsTheGameOnce) {
    serviceData.Write("patches/Patched_File", "patched");
    serviceData.Write("patches/patches.json",
                      R"({"PatchVersion": 1, "Patches": {"Patched_File": {"Version": 1}}})");
    OpenMenu();
    const Engine::Ref<UI::ModMenu> first(&Menu());
    // Found, downloaded, checked again and passed.
    ASSERT_TRUE(RunUntilChecks(2));
    EXPECT_FALSE(first) << "the launcher was restarted";
    Step(10);
    const Engine::Ref<UI::ModMenu> second(&Menu());
    EXPECT_EQ(second->hasPatch, 0);
    Advance(1);
    EXPECT_TRUE(second) << "and only once";
    EXPECT_EQ(Checks(), 2u) << "the new launcher does not check again within three hours";
}

TEST_F(LauncherUpdateTest, AFullUpdateOpensItsAddressAndDoesNotRestart) {
    serviceData.Write("patches/patches.json",
                      R"({"Main": {"Version": 1000, "URL": "https://store.example/ballsort"}})");
    std::string opened;
    Engine::Application::SetUrlOpener([&](const std::string& url) {
        opened = url;
        return true;
    });
    OpenMenu();
    const Engine::Ref<UI::ModMenu> first(&Menu());
    ASSERT_TRUE(RunUntilChecks(1));
    EXPECT_EQ(opened, "https://store.example/ballsort");
    EXPECT_TRUE(first);
    EXPECT_EQ(UI::ModMenu::passUpdateTime, 0);
}

}  // namespace
