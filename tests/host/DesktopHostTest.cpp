#include "host/DesktopHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "host/MachineIdentity.h"
#include "tests/client/support/ClientFixture.h"

namespace Host {
namespace {

using GameClient::Client;
using GameClient::JObject;
using GameClient::JRef;
using GameClient::NativeHandler;
using GameClient::NativeModule;

class DesktopHostTest : public TestSupport::ClientFixture {
protected:
    DesktopHostTest() { client = StartClient(); }
    ~DesktopHostTest() override { Engine::Application::Reset(); }

    NativeModule& Native() { return *client->Native; }
    NativeHandler Recorder(std::string name) {
        return [this, name](const JRef<JObject>& answer) {
            received.push_back(name + ":" + (answer ? answer->ToString() : std::string("nothing")));
        };
    }

    Client* client = nullptr;
    std::vector<std::string> received;
};

TEST_F(DesktopHostTest, PurchasesLoginsAndScansFollowTheOutcomeAndFailuresCarryNoObject) {
    struct Call {
        const char* name;
        Outcome HostSettings::*setting;
        std::function<void(NativeModule&, NativeHandler)> make;
        std::string success;
    };
    JRef<JObject> order = JObject::Parse(R"({"id": 3, "count": 1})");
    const std::vector<Call> calls{
        {"order", &HostSettings::order,
         [&](NativeModule& n, NativeHandler h) { n.Order(*order, std::move(h)); },
         R"({"Status":true})"},
        {"restore", &HostSettings::restore,
         [&](NativeModule& n, NativeHandler h) { n.Restore(*order, std::move(h)); },
         R"({"Status":true})"},
        {"scan", &HostSettings::scan,
         [](NativeModule& n, NativeHandler h) { n.CameraScan(std::move(h)); },
         R"({"Code":"BALLSORT-DESKTOP"})"},
        {"login", &HostSettings::login,
         [](NativeModule& n, NativeHandler h) { n.Login({}, std::move(h)); },
         R"({"type":"desktop","openid":")" + MachineDeviceId() + R"("})"},
    };
    for (const Call& call : calls) {
        for (const auto& [outcome, expected] :
             std::vector<std::pair<Outcome, std::vector<std::string>>>{
                 {Outcome::Succeed, {std::string(call.name) + ":" + call.success}},
                 {Outcome::Fail, {std::string(call.name) + ":nothing"}},
                 {Outcome::Cancel, {std::string(call.name) + ":nothing"}},
                 {Outcome::Never, {}}}) {
            SCOPED_TRACE(std::string(call.name) + " " + std::string(OutcomeName(outcome)));
            host->Settings().*call.setting = outcome;
            received.clear();
            const std::size_t pendingBefore = Native().Delegate()->PendingCallbacks();
            call.make(Native(), Recorder(call.name));
            Step();
            EXPECT_EQ(received, expected);
            EXPECT_EQ(Native().Delegate()->PendingCallbacks(),
                      pendingBefore + (outcome == Outcome::Never ? 1 : 0));
        }
    }
    EXPECT_EQ(host->Orders().size(), 4u);
    EXPECT_EQ(host->Orders().front(), R"({"id":3,"count":1})");
}

TEST_F(DesktopHostTest, AdvertsStartThenFinishWithTheirStatus) {
    for (bool video : {true, false}) {
        for (const auto& [outcome, expected] :
             std::vector<std::pair<Outcome, std::vector<std::string>>>{
                 {Outcome::Succeed, {"start:{}", R"(finish:{"Status":true})"}},
                 {Outcome::Cancel, {"start:{}", R"(finish:{"Status":false})"}},
                 {Outcome::Fail, {"finish:nothing"}},
                 {Outcome::Never, {}}}) {
            SCOPED_TRACE(std::string(video ? "video " : "interstitial ") +
                         std::string(OutcomeName(outcome)));
            (video ? host->Settings().video : host->Settings().interstitial) = outcome;
            received.clear();
            if (video) {
                Native().ShowVideoAds("", Recorder("start"), Recorder("finish"));
            } else {
                Native().ShowInterAds("", Recorder("start"), Recorder("finish"));
            }
            Step();
            EXPECT_EQ(received, expected);
        }
    }
    host->Settings().videoReady = false;
    EXPECT_FALSE(Native().IsVideoAdsReady(""));
}

TEST_F(DesktopHostTest, KeepsARecordOfWhatTheGameAskedFor) {
    Native().LocalNotification("Lucky wheel", "Your free turn is ready", 1'773'500'000'000, true);
    Native().LocalNotification("Coins", "The piggy bank is full", 1'773'600'000'000, false);
    ASSERT_EQ(host->Notifications().size(), 2u);
    EXPECT_EQ(host->Notifications()[0].title, "Lucky wheel");
    EXPECT_EQ(host->Notifications()[0].timeMilliseconds, 1'773'500'000'000);
    EXPECT_TRUE(host->Notifications()[0].repeatDaily);
    Native().CleanNotification();
    EXPECT_TRUE(host->Notifications().empty());

    Native().Vibrator(5, 1);
    Native().Share("Play with me", "", "https://example.org/game");
    Native().ReportEvent("Level_Start", {{"level", 4.0}});
    Native().Review();
    Native().MoreGame();
    ASSERT_EQ(host->Vibrations().size(), 1u);
    EXPECT_EQ(host->Vibrations()[0].duration, 5);
    EXPECT_EQ(host->Shares().at(0).url, "https://example.org/game");
    EXPECT_EQ(host->ReportedEvents().at(0).id, "Level_Start");
    EXPECT_EQ(host->CountOf("review"), 1);
    EXPECT_EQ(host->CountOf("moreGame"), 1);
}

TEST_F(DesktopHostTest, ReportsAboutItself) {
    host->Settings().packageType = "desktop-test";
    EXPECT_EQ(Native().GetPkgType(), "desktop-test");
    EXPECT_EQ(Native().GetChannelName(), "desktop");
    const JRef<JObject> info = Native().GetDeviceInfo();
    EXPECT_EQ((*info)["model"]->OptString(), "Desktop");
    EXPECT_FALSE((*info)["os"]->OptString().empty());
}

TEST_F(DesktopHostTest, PushedEventsReachTheGameAtOnce) {
    JRef<JObject> third = JObject::Parse(R"({"is_sleep_time": 5})");
    host->PushConfigUpdate(*third);
    EXPECT_EQ(client->Config.is_sleep_time, 5);

    Native().RegisterEvent("User.Logout", Recorder("logout"));
    Native().RegisterEvent("IAP.Update", Recorder("prices"));
    Native().RegisterEvent("IAP.Result", Recorder("results"));
    host->PushLogout();
    host->PushIAPUpdate(*JObject::Parse(R"({"coins_100": "$0.99"})"));
    host->PushIAPResult();
    EXPECT_EQ(received, (std::vector<std::string>{"logout:{}", R"(prices:{"coins_100":"$0.99"})",
                                                  "results:{}"}));
}

TEST_F(DesktopHostTest, WebPagesOpenInTheBrowserAndQuitEndsTheGame) {
    std::vector<std::string> opened;
    Engine::Application::SetUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    Native().OpenNativeView("https://example.org/terms");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/terms"}));
    Native().Quit();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(DesktopHostTest, PhotosStayInTheirFolder) {
    host->Settings().photoFolder = data.Folder() / "photos";
    Native().SavePhoto(Recorder("saved"), "board.png", {1, 2, 3});
    Native().SavePhoto(Recorder("escaped"), "../outside.png", {1});
    Native().CheckCloudArchive("SaveData", Recorder("cloud"));
    Step();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_NE(received[0].find("board.png"), std::string::npos);
    EXPECT_EQ(received[1], "escaped:nothing");
    EXPECT_EQ(received[2], "cloud:nothing");
    EXPECT_EQ(data.Folder().Read("photos/board.png"), std::string("\x01\x02\x03", 3));
    EXPECT_FALSE(std::filesystem::exists(data.Folder() / "outside.png"));
}

TEST(HostSettingsTest, ReadFromJsonAndRefuseWhatTheyDoNotKnow) {
    const HostSettings settings = HostSettings::FromJson(*JObject::Parse(
        R"({"order": "fail", "video": "cancel", "scan": "never", "videoReady": false,
            "packageType": "qa", "Config": {"SupportIAP": true}, "LoginData": {"openid": "p1"}})"));
    EXPECT_EQ(settings.order, Outcome::Fail);
    EXPECT_EQ(settings.video, Outcome::Cancel);
    EXPECT_EQ(settings.scan, Outcome::Never);
    EXPECT_EQ(settings.restore, Outcome::Succeed);
    EXPECT_FALSE(settings.videoReady);
    EXPECT_EQ(settings.packageType, "qa");
    EXPECT_EQ(settings.config->ToString(), R"({"SupportIAP":true})");
    EXPECT_EQ(settings.loginData->ToString(), R"({"openid":"p1"})");

    for (const char* bad :
         {R"({"order": "maybe"})", R"({"ordr": "fail"})", R"({"videoReady": "yes"})",
          R"({"Config": [1]})", R"({"packageType": 5})", R"({"contentUpdates": "yes"})"}) {
        EXPECT_THROW(HostSettings::FromJson(*JObject::Parse(bad)), std::invalid_argument) << bad;
    }
}

TEST(HostSettingsTest, ReadFromAFile) {
    TestSupport::TempFolder folder;
    EXPECT_EQ(HostSettings::LoadFile(folder / "desktop-host.json"), std::nullopt);
    folder.Write("desktop-host.json", R"({"interstitial": "fail"})");
    EXPECT_EQ(HostSettings::LoadFile(folder / "desktop-host.json")->interstitial, Outcome::Fail);
    folder.Write("desktop-host.json", "[]");
    EXPECT_THROW(HostSettings::LoadFile(folder / "desktop-host.json"), std::invalid_argument);
}

TEST(MachineIdentityTest, MachineIdIsWrittenAsAUuid) {
    TestSupport::TempFolder folder;
    folder.Write("machine-id", "3D1219C7C4C5404AAA1F6D2A48ADFDA4\n");
    EXPECT_EQ(MachineDeviceId(folder / "machine-id"), "3d1219c7-c4c5-404a-aa1f-6d2a48adfda4");
    folder.Write("short-id", "3d1219c7\n");
    for (const char* file : {"short-id", "missing"}) {
        EXPECT_EQ(MachineDeviceId(folder / file), "00000000-0000-0000-0000-000000000000") << file;
    }
}

}  // namespace
}  // namespace Host
