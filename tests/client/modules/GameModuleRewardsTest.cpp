// The game module's piggy bank, advert counters, new-player rule, gift clock and guide wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

using namespace std::chrono_literals;

// The client is already running when a test body begins, so settings are changed on the live
// Config. A test that relaunches has to call StartGame again itself.
class GameModuleRewardsTest : public TestSupport::ModulesFixture {
protected:
    GameModuleRewardsTest() { StartGame(); }
    GameModule& Game() { return *client->Game; }
};

TEST_F(GameModuleRewardsTest, PiggyBankFillsByTenToTwentyNineCoinsAndStopsAtFifteenHundred) {
    TestSupport::RecordingLevelScene scene;
    Game().SetLevelScene(&scene);
    int previous = Game().AddBankMoneyNum();
    for (int bottle = 0; bottle < 75; ++bottle) {
        Game().AddBankMoney();
        const int now = Game().AddBankMoneyNum();
        // The lower bound is checked only below the cap, because the last gain may be cut short:
        // from 1490, a draw of 25 would still end at 1500.
        if (now < GameModule::BANK_MONEY_MAX) {
            EXPECT_GE(now - previous, 10);
            EXPECT_LE(now - previous, 29);
        }
        EXPECT_LE(now, GameModule::BANK_MONEY_MAX);
        previous = now;
    }
    EXPECT_EQ(previous, GameModule::BANK_MONEY_MAX)
        << "75 bottles fill the bank at 20 coins on average";
    EXPECT_EQ(Game().AddBankForBuret, 0);
    // Each bottle is reported to the scene once, including those that find the bank already full.
    EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), "gain 1"), 75);
    EXPECT_EQ(scene.calls.back(), "refresh piggy bank");
}

TEST_F(GameModuleRewardsTest, EveryFifteenthVideoEarnsThePiggyBankReward) {
    std::vector<int> rewarded;
    // Running to 31 shows that counting starts over after each reward: 15 and 30 earn one, 31 does
    // not.
    for (int video = 1; video <= 31; ++video) {
        if (Game().WatchAdsOneTime()) rewarded.push_back(video);
    }
    EXPECT_EQ(rewarded, (std::vector<int>{15, 30}));
}

TEST_F(GameModuleRewardsTest, CoinVideoWaitsForItsCoolDownAndAReadyVideo) {
    Game().AdsColdTime = 0.5f;
    EXPECT_FALSE(Game().IsCanWatchVideo());
    // Four frames leave about 0.1 of the 0.5 seconds; two more would pass zero, and the value is
    // held at 0.
    Step(4, 0.1f);
    EXPECT_FALSE(Game().IsCanWatchVideo());
    Step(2, 0.1f);
    EXPECT_EQ(Game().AdsColdTime, 0.0f) << "the cool-down stops at 0";
    EXPECT_TRUE(Game().IsCanWatchVideo());
    host->Settings().videoReady = false;
    EXPECT_FALSE(Game().IsCanWatchVideo());
}

TEST_F(GameModuleRewardsTest, NewPlayerStatusEndsForGoodAfterTheSafeTime) {
    client->Config.is_safe_time = 180;
    client->Config.is_safe_level = 10;
    // One second and one level short of the limits, so both conditions still hold. The next second
    // reaches 180, and the limit itself already ends the status.
    clock->Advance(179s);
    client->Level->PlayNum = 9;
    EXPECT_TRUE(Game().IsNewPlayer());
    clock->Advance(1s);
    EXPECT_FALSE(Game().IsNewPlayer());

    RelaunchGame();
    StartGame();
    EXPECT_FALSE(Game().IsNewPlayer()) << "a new start does not make a new player";
}

TEST_F(GameModuleRewardsTest, NewPlayerStatusEndsAtTheSafeNumberOfLevels) {
    client->Level->PlayNum = client->Config.is_safe_level;
    EXPECT_FALSE(Game().IsNewPlayer());
    // Lowering the count does not bring the status back, because the check above has ended it for
    // good.
    client->Level->PlayNum = 0;
    EXPECT_FALSE(Game().IsNewPlayer());
}

TEST_F(GameModuleRewardsTest, TimeLimitedGiftRunsFortyEightHoursFromItsFirstOffer) {
    EXPECT_EQ(Game().GetRealTime(), 0) << "not offered yet";
    Game().SetTimeLimitGiftTime();
    EXPECT_TRUE(Game().IsFirstTimeLimitGiftShow());
    clock->Advance(3600s);
    Game().SetTimeLimitGiftTime();  // a second offer does not restart it
    EXPECT_EQ(Game().GetRealTime(), 172800 - 3600);
    EXPECT_FALSE(Game().IsTimeLimitRewardShow());

    // One hour and 47 hours make exactly 48, or 172800 seconds. At that point the remaining time
    // is 0 and the gift counts as over.
    clock->Advance(47h);
    EXPECT_EQ(Game().GetRealTime(), 0);
    EXPECT_TRUE(Game().IsTimeLimitRewardShow()) << "the gift is over";
}

TEST_F(GameModuleRewardsTest, GiftTimerRefreshesAboutOnceASecondWhileItRuns) {
    int refreshes = 0;
    const ListenerId listener = GameModule::RefreshTimeLeftGiftTime.Add([&] { ++refreshes; });
    Game().SetTimeLimitGiftTime();
    Step(30, 0.1f);
    EXPECT_EQ(refreshes, 0) << "not before the gift was introduced and purchases are on";

    // Both conditions are needed before the timer announces anything: purchases supported and the
    // first showing done.
    client->Config.SupportIAP = true;
    Game().SetIsFirstLimitShow(false);
    clock->Advance(100s);
    // 2.5 seconds of frames give two refreshes. The time left comes from the wall clock, which
    // moved by 100 seconds and is not advanced by Step.
    Step(25, 0.1f);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(Game().timeLeft, 172800 - 100);

    world->Time().SetTimeScale(0);
    Step(3, 0.1f);
    // The two earlier refreshes plus one for each of the three frames.
    EXPECT_EQ(refreshes, 5) << "frozen game time refreshes every frame";
    // The event is static and the listener captures a local, so it has to be removed before the
    // test returns.
    GameModule::RefreshTimeLeftGiftTime.Remove(listener);
}

TEST_F(GameModuleRewardsTest, GuideWaitsForTheFirstMoveWhenAsked) {
    std::vector<std::string> calls;
    Game().CheckGuide(false, [&] { calls.push_back("at once"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"at once"}));

    // With true the callback is kept and looked at each frame. It runs once isStartGuide is set,
    // and the flag is cleared with it so that a later guide waits for its own move.
    Game().CheckGuide(true, [&] { calls.push_back("after the move"); });
    Step(5);
    EXPECT_EQ(calls.size(), 1u);
    Game().isStartGuide = true;  // the board manager moved a ball
    Step();
    EXPECT_EQ(calls.back(), "after the move");
    EXPECT_FALSE(Game().isStartGuide);
}

}  // namespace
}  // namespace GameClient
