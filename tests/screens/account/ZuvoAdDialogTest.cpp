// The house-advert dialog over the real local advert service, opened as the advertising module
// opens it in television mode: picture and QR code, the late back button that gives no reward,
// the reward claimed once, and nothing at all without an advert.
#include "screens/account/ZuvoAdDialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "client/Client.h"
#include "platform/AdsModule.h"
#include "platform/ads/ZuvoAds.h"
#include "screens/tips/CommonTip.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/service/support/ServiceProcess.h"

namespace {

using UI::ZuvoAdDialog;

class ZuvoAdDialogTest : public TestSupport::ScreenFixture {
protected:
    ZuvoAdDialogTest() : service(serviceFolder.Path()) {
        GameClient::ZuvoAds::SetBaseURL(service.Url());
        OpenMenu();
    }
    ~ZuvoAdDialogTest() override { GameClient::ZuvoAds::SetBaseURL({}); }

    // Television mode, with the service's first advert fetched.
    GameClient::AdsModule& FetchAdvert() {
        GameClient::Client* client = GameClient::Client::Ins();
        client->Config.TVMode = true;
        client->Ads->Ready();
        EXPECT_TRUE(StepUntil([client] { return client->Ads->ZuvoAdInfo() != nullptr; }));
        return *client->Ads;
    }
    ZuvoAdDialog* OpenThroughTheAdvertisingModule() {
        FetchAdvert().ShowZuvoAd([this](bool value) { rewards.push_back(value); });
        Step();
        return Top<ZuvoAdDialog>();
    }
    static bool Shown(const Engine::Ref<Engine::Node>& node) {
        return node && node->ActiveInHierarchy();
    }
    template <typename T>
    static bool Shown(const Engine::Ref<T>& component) {
        return component && component->GetNode()->ActiveInHierarchy();
    }

    TestSupport::TempFolder serviceFolder;
    TestSupport::ServiceProcess service;
    std::vector<bool> rewards;
};

TEST_F(ZuvoAdDialogTest, WithoutAHouseAdvertNothingOpens) {
    ZuvoAdDialog::Show([this](bool value) { rewards.push_back(value); });
    Step();
    EXPECT_EQ(Top<ZuvoAdDialog>(), nullptr);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(ZuvoAdDialogTest, TheAdvertShowsItsPictureAndQRCodeAndItsBackButtonOnlyAfterThreeSeconds) {
    ZuvoAdDialog* dialog = OpenThroughTheAdvertisingModule();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->info, GameClient::Client::Ins()->Ads->ZuvoAdInfo());
    EXPECT_TRUE(Shown(dialog->goInstall)) << "the service's advert is a game to install";
    EXPECT_FALSE(Shown(dialog->goView));
    EXPECT_FALSE(Shown(dialog->btnBack));
    Advance(2.9);
    EXPECT_FALSE(Shown(dialog->btnBack));
    Advance(0.2);
    ASSERT_TRUE(Shown(dialog->btnBack));
    ASSERT_TRUE(StepUntil([&] { return dialog->QRCode->TexturePixelSize().width > 0; }));
    EXPECT_GT(dialog->img->TexturePixelSize().width, 0);
    TapOnTop("Content/BtnBack");
    Step();
    EXPECT_EQ(Top<ZuvoAdDialog>(), nullptr);
    EXPECT_TRUE(rewards.empty()) << "the back button gives no reward";
}

TEST_F(ZuvoAdDialogTest, TheRewardIsClaimedOnceAndClosesTheDialog) {
    ZuvoAdDialog* dialog = OpenThroughTheAdvertisingModule();
    ASSERT_NE(dialog, nullptr);
    const auto advert = dialog->info;
    TapOnTop("Content/BtnReward");
    ASSERT_TRUE(StepUntil([&] { return !rewards.empty(); }));
    EXPECT_EQ(rewards, (std::vector<bool>{true}));
    EXPECT_TRUE(advert->IsRewarded);
    Step();
    EXPECT_EQ(Top<ZuvoAdDialog>(), nullptr);

    // The same advert once more: the reward was taken, the dialog says so and stays.
    GameClient::Client::Ins()->Ads->zuvoAds->AdInfo = advert;
    ZuvoAdDialog::Show([this](bool value) { rewards.push_back(value); });
    Step();
    ASSERT_NE(Top<ZuvoAdDialog>(), nullptr);
    TapOnTop("Content/BtnReward");
    Step(5);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_NE(Top<ZuvoAdDialog>(), nullptr);
    ASSERT_NE(UI::CommonTip::Ins(), nullptr);
    EXPECT_EQ(UI::CommonTip::Ins()->Content->GetText(), ZuvoAdDialog::ALREADY_REWARDED);
}

}  // namespace
