#include "client/Utility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/Tips.h"
#include "client/localization/LocalizedDict.h"
#include "engine/core/Node.h"
#include "tests/client/support/ClientFixture.h"

namespace GameClient {
namespace {

class UtilityTest : public TestSupport::ClientFixture {
protected:
    UtilityTest() {
        utility = Engine::Node::Create("Utility")->AddComponent<Utility>();
        client = StartClient();
        SetTipPresenter([this](const std::string& text) { tips.push_back(text); });
        auto& dict = KPlugin::Localization::LocalizedDict::Ins().Dict;
        dict["UTILITY_CHECKUPDATETIMER"] = "Watch the whole video to get the reward";
        dict["UTILITY_CHECKUPDATETIMER_1"] = "No video is ready";
    }
    ~UtilityTest() override {
        SetTipPresenter(nullptr);
        KPlugin::Localization::LocalizedDict::Ins().UnLoad();
    }

    std::int64_t Now() const { return clock->UnixSeconds(); }
    // One timer check: a little over a second of frames.
    void Second() { Step(11, 0.1f); }

    Utility* utility = nullptr;
    Client* client = nullptr;
    std::vector<std::string> tips;
    std::vector<std::string> calls;
};

TEST_F(UtilityTest, DueDateTimersRunOnceInStampOrderAndLaterOnesWait) {
    utility->AddTimer(Now() - 10, [&] { calls.push_back("ten ago"); });
    utility->AddTimer(Now() - 60, [&] { calls.push_back("a minute ago"); });
    utility->AddTimer(Now() + 3600, [&] { calls.push_back("in an hour"); });
    Second();
    Second();
    EXPECT_EQ(calls, (std::vector<std::string>{"a minute ago", "ten ago"}));

    clock->Advance(std::chrono::hours(1));
    Second();
    EXPECT_EQ(calls.back(), "in an hour");
}

TEST_F(UtilityTest, RemovingOneOfTwoCallbacksOfATimerKeepsTheOther) {
    const TimerToken first = utility->AddTimer(Now(), [&] { calls.push_back("first"); });
    utility->AddTimer(Now(), [&] { calls.push_back("second"); });
    utility->RemoveTimer(Now(), first);
    Second();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(UtilityTest, IntervalTimersOfOneIntervalRunTogetherEveryInterval) {
    const TimerToken a = utility->AddUpdateTimer(60, [&] { calls.push_back("a"); });
    utility->AddUpdateTimer(60, [&] { calls.push_back("b"); });
    utility->AddUpdateTimer(1, [&] { calls.push_back("1s"); });
    Step(595, 0.1f);  // 59.5 seconds
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a"), 0);
    EXPECT_GE(std::count(calls.begin(), calls.end(), "1s"), 28)
        << "below the check period, about every second";
    Step(10, 0.1f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b"), 1);

    utility->RemoveUpdateTimer(60, a);
    Step(600, 0.1f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b"), 2);
}

TEST_F(UtilityTest, FailingTimerNeitherStopsTheOthersNorComesBack) {
    int failures = 0;
    utility->AddTimer(Now() - 5, [&] {
        ++failures;
        throw std::runtime_error("the gift timer broke");
    });
    utility->AddTimer(Now(), [&] { calls.push_back("date"); });
    utility->AddUpdateTimer(1, [] { throw std::runtime_error("the tick broke"); });
    utility->AddUpdateTimer(2, [&] { calls.push_back("interval"); });
    Step(60, 0.1f);
    EXPECT_EQ(failures, 1) << "a due date timer is removed before it runs";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "date"), 1);
    EXPECT_GE(std::count(calls.begin(), calls.end(), "interval"), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the gift timer broke"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the tick broke"));
}

TEST_F(UtilityTest, NothingRunsBeforeTheClientIsInitialised) {
    client->Destroy();
    Step();
    CreateClient();  // not yet initialised
    int ticks = 0;
    Client::Ins()->Link.GameUpdate = [&] { ++ticks; };
    utility->AddTimer(Now() - 1, [&] { calls.push_back("date"); });
    Step(15, 0.1f);  // also after start-up: it finishes within two frames
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(ticks, 13);
}

TEST_F(UtilityTest, EveryFrameTheLevelClockThenTheGameTick) {
    client->Link.LevelUpdate = [&] { calls.push_back("level"); };
    client->Link.GameUpdate = [&] { calls.push_back("game"); };
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"level", "game", "level", "game"}));
}

TEST_F(UtilityTest, DelayFollowsGameTime) {
    utility->Delay([&] { calls.push_back("late"); }, 1.0f);
    world->Time().SetTimeScale(0);
    Step(30, 0.1f);
    EXPECT_TRUE(calls.empty()) << "frozen game time holds it back";
    world->Time().SetTimeScale(1);
    Step(11, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(UtilityTest, PauseRunsTheGamesHandlerAndKeepsTheTime) {
    client->Link.GamePause = [&] { calls.push_back("game pause"); };
    world->SendApplicationPause();
    EXPECT_EQ(calls, (std::vector<std::string>{"game pause"}));
    EXPECT_EQ(utility->ExitTime, Now());
}

TEST_F(UtilityTest, BannerAndInterstitialRespectRemovedAdverts) {
    std::vector<std::int64_t> interstitials;
    bool removed = false;
    client->Link.AdvertsRemoved = [&] { return removed; };
    client->Link.InterstitialShown = [&](std::int64_t stamp) { interstitials.push_back(stamp); };

    Utility::Ads_ShowBanner();
    EXPECT_TRUE(host->BannerShown());
    Utility::ShowInter(
        "", [&] { calls.push_back("start"); }, [&] { calls.push_back("finish"); });
    EXPECT_EQ(interstitials, (std::vector<std::int64_t>{Now()}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish"}));

    Utility::Ads_HideBanner();
    removed = true;
    Utility::Ads_ShowBanner();
    Utility::ShowInter(
        "", [&] { calls.push_back("start"); }, [&] { calls.push_back("finish"); });
    Step();
    EXPECT_FALSE(host->BannerShown());
    EXPECT_EQ(host->CountOf("showInterAds"), 1);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(interstitials.size(), 1u);
}

TEST_F(UtilityTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        Host::Outcome outcome;
        bool ready;
        int rewardSwitch;
        bool paid;
        const char* tip;
        bool countsAsInterstitial;
    };
    const std::vector<Case> cases{
        {Host::Outcome::Succeed, true, 0, true, nullptr, false},
        {Host::Outcome::Succeed, true, 1, true, nullptr, true},
        {Host::Outcome::Cancel, true, 1, false, "Watch the whole video to get the reward", false},
        {Host::Outcome::Fail, true, 0, false, "Watch the whole video to get the reward", false},
        {Host::Outcome::Succeed, false, 0, false, "No video is ready", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Host::OutcomeName(c.outcome)) + (c.ready ? "" : ", none ready"));
        host->Settings().video = c.outcome;
        host->Settings().videoReady = c.ready;
        client->Config.Reward_IS_Switch = c.rewardSwitch;
        // Removed adverts do not keep rewarded videos away.
        client->Link.AdvertsRemoved = [] { return true; };
        int interstitials = 0;
        client->Link.InterstitialShown = [&](std::int64_t) { ++interstitials; };
        int paid = 0;
        tips.clear();
        Utility::Ads_ShowVideo([&] { ++paid; });
        Step();
        EXPECT_EQ(paid, c.paid ? 1 : 0);
        EXPECT_EQ(tips, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_EQ(interstitials, c.countsAsInterstitial ? 1 : 0);
    }
}

}  // namespace
}  // namespace GameClient
