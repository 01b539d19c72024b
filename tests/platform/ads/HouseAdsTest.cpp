// House adverts against the real local service: the advert and its picture, cached on disk and
// read back from there by a later advert; the reward claimed once; answers that are refusals, not
// JSON, or never come; and picture addresses that are not http or https.
#include <gtest/gtest.h>

#include "engine/files/AppFolders.h"
#include "platform/AdsModule.h"
#include "platform/ads/ZuvoAds.h"
#include "tests/platform/pay/PurchaseFixture.h"

namespace GameClient {
namespace {

// Holds a ZuvoAds of its own beside the client's, and helpers that step the client until an answer
// arrives.
class HouseAdsTest : public TestSupport::PurchaseFixture {
protected:
    void SetUp() override {
        // Only the house adverts talk to the service, so a fault meets the request it is for.
        KPlugin::KGameCenter::KGameCenter::SetBaseURL({});
        // Set before the client starts, so that it finds the service's address from its first
        // frame.
        ZuvoAds::SetBaseURL(service.Url());
        StartClient();
    }
    // The address is static and would otherwise still point at this test's service in the next
    // one.
    void TearDown() override { ZuvoAds::SetBaseURL({}); }

    // One fetch, waited for: (success, error).
    std::pair<bool, std::string> Fetch() {
        std::optional<std::pair<bool, std::string>> result;
        ads.GetAd([&](bool success, const auto&, const std::string& error) {
            result = std::make_pair(success, error);
        });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(std::make_pair(false, std::string("no answer")));
    }
    void LoadPicture(ZuvoAdInfo& ad) {
        bool loaded = false;
        // The callback carries no result and has to run on failure as well, so callers look at
        // ADTexture to learn whether a picture came.
        ad.LoadADTextureAysnc([&] { loaded = true; });
        EXPECT_TRUE(StepUntil([&] { return loaded; }));
    }
    std::size_t CachedFiles(int id) const {
        // With an error code, a folder that does not exist gives an empty walk and a count of 0
        // instead of an exception.
        std::error_code missing;
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(
                 Engine::AppFolders::PersistentDataPath() / "ADImages" / std::to_string(id),
                 missing))
            files += entry.is_regular_file();
        return files;
    }

    ZuvoAds ads;
};

TEST_F(HouseAdsTest, ThePictureIsCachedAndALaterAdvertReadsItFromDisk) {
    ASSERT_EQ(Fetch(), std::make_pair(true, std::string()));
    // Holds on to the first advert, because the next fetch puts another object into ads.AdInfo.
    const std::shared_ptr<ZuvoAdInfo> first = ads.AdInfo;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ID, 7);
    EXPECT_EQ(first->ADType, ZuvoAdType::Install);
    EXPECT_FALSE(first->IsRewarded);
    EXPECT_EQ(first->texturePath,
              Engine::AppFolders::PersistentDataPath().string() + "/ADImages/7");
    EXPECT_FALSE(first->QRCodeTexture) << "no QR code before the picture";

    LoadPicture(*first);
    ASSERT_TRUE(first->ADTexture);
    EXPECT_EQ(first->ADTexture->size.width, 240);
    EXPECT_EQ(first->ADTexture->size.height, 135);
    ASSERT_TRUE(first->QRCodeTexture);
    EXPECT_GT(first->QRCodeTexture->Width(), 0);
    EXPECT_EQ(CachedFiles(7), 1u);

    ASSERT_TRUE(Fetch().first);
    // A new object has no picture in memory yet, so the load below cannot succeed without the file
    // on disk.
    ASSERT_NE(ads.AdInfo, first);
    // The service resets every connection now: only the cached copy can give the picture.
    service.SetFault("reset");
    LoadPicture(*ads.AdInfo);
    EXPECT_TRUE(ads.AdInfo->ADTexture);
    // Reading from the cache must not write a second copy.
    EXPECT_EQ(CachedFiles(7), 1u);
}

TEST_F(HouseAdsTest, TheRewardIsClaimedOnceAndTheAdvertSaysSoAfterwards) {
    ASSERT_TRUE(Fetch().first);
    std::vector<bool> rewards;
    for (int claim = 0; claim < 2; ++claim) {
        ads.AdInfo->GetReward([&](bool rewarded) { rewards.push_back(rewarded); });
        // Waits for one more answer than there were before this claim, so the second claim is sent
        // only after the first is settled.
        ASSERT_TRUE(StepUntil([&] { return rewards.size() == std::size_t(claim + 1); }));
    }
    EXPECT_EQ(rewards, (std::vector<bool>{true, false}));
    EXPECT_TRUE(ads.AdInfo->IsRewarded);
    EXPECT_TRUE(log.Contains("reward already claimed")) << "the refusal is shown as a tip";
    // A newly fetched advert shows that the service remembers the claim, not just the object that
    // made it.
    ASSERT_TRUE(Fetch().first);
    EXPECT_TRUE(ads.AdInfo->IsRewarded);
    EXPECT_EQ(ads.AdInfo->ToJson()->Keys(),
              (std::vector<std::string>{"id", "type", "url", "img", "rewarded"}));
}

TEST_F(HouseAdsTest, ARefusalOrAnAnswerThatIsNotAnObjectFailsAndKeepsTheAdvert) {
    ASSERT_TRUE(Fetch().first);
    const std::shared_ptr<ZuvoAdInfo> kept = ads.AdInfo;
    // Valid JSON with no advert in it: the service answers with a refusal, whose text reaches the
    // caller.
    serviceFolder.Write("house-ads.json", "[]");
    EXPECT_EQ(Fetch(), std::make_pair(false, std::string("no advert")));
    service.SetFault("garbage", 1);
    EXPECT_EQ(Fetch(), std::make_pair(false, std::string(ZuvoAds::EMPTY_ANSWER)));
    // Compares pointers: after two failures it is still the same object, not an equal copy.
    EXPECT_EQ(ads.AdInfo, kept);
}

TEST_F(HouseAdsTest, AFetchThatIsNeverAnsweredEndsWithTheTimeOut) {
    service.SetFault("slow", 1, 60);
    std::optional<std::string> error;
    ads.GetAd([&](bool, const auto&, const std::string& text) { error = text; });
    // A limit in real time, so that a fetch whose time-out never comes fails the test instead of
    // hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!error && std::chrono::steady_clock::now() < deadline) {
        // Each frame counts as one second but takes about 5 ms, so the game's clock reaches the
        // time-out long before the real limit.
        Step(1, 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Comparing the optional itself also fails cleanly when no answer came.
    EXPECT_EQ(error, std::optional<std::string>("TimeOut"));
}

TEST_F(HouseAdsTest, APictureAddressThatIsNotHttpOrHttpsIsNeverFetched) {
    // The upper-case scheme is there because schemes ignore case; the last address has no scheme
    // at all.
    for (const char* address :
         {"file:///etc/hostname", "FILE:///etc/hostname", "ftp://x/y.png", "/etc/hostname"}) {
        SCOPED_TRACE(address);
        ZuvoAdInfo ad(*JObject::Parse(R"({"id": 9, "type": 2, "url": "u", "img": ")" +
                                      std::string(address) + R"("})"));
        const auto shared = std::make_shared<ZuvoAdInfo>(ad);
        LoadPicture(*shared);
        EXPECT_FALSE(shared->ADTexture);
        EXPECT_FALSE(shared->QRCodeTexture);
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Download Texture Fail! Error:"));
    EXPECT_EQ(CachedFiles(9), 0u);
}

TEST_F(HouseAdsTest, AnAdvertWithoutAPictureLoadsNothingAndHasNoQRCode) {
    const auto ad = std::make_shared<ZuvoAdInfo>(
        *JObject::Parse(R"({"id": 7, "type": 2, "url": "u", "img": ""})"));
    EXPECT_EQ(ad->ADType, ZuvoAdType::View);
    // The load has to finish even though there is nothing to fetch, or the helper would wait in
    // vain.
    LoadPicture(*ad);
    EXPECT_FALSE(ad->ADTexture);
    EXPECT_FALSE(ad->QRCodeTexture);
}

TEST_F(HouseAdsTest, AFailedFetchForARewardIsATipAndNoReward) {
    Client* client = Client::Ins();
    client->Config.TVMode = true;
    client->Ads->Ready();
    // The fault below may be set only once this advert has arrived, or it would hit the wrong
    // request.
    ASSERT_TRUE(StepUntil([&] { return client->Ads->ZuvoAdInfo() != nullptr; }));
    // Marks the advert as already claimed, so that showing one for a reward needs a new fetch,
    // which then meets the fault.
    client->Ads->ZuvoAdInfo()->IsRewarded = true;
    service.SetFault("error", 1);
    std::optional<bool> rewarded;
    client->Ads->ShowZuvoAd([&](bool value) { rewarded = value; });
    // Has to be an ASSERT: reading the optional below without a value would be undefined.
    ASSERT_TRUE(StepUntil([&] { return rewarded.has_value(); }));
    EXPECT_FALSE(*rewarded);
}

}  // namespace
}  // namespace GameClient
