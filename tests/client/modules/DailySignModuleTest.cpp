// The seven-day sign-in: statuses by the last sign-in, rewards, streaks and the red dot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/DailySignModule.h"
#include "client/modules/GameModule.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

using namespace std::chrono_literals;

// Runs the sign-in module inside a started client. At takes a day offset from the test's today and
// a local time, so At(-1, 12) is noon yesterday.
class DailySignModuleTest : public TestSupport::ModulesFixture {
protected:
    // The save has to be in place before StartGame, because the module takes its state from it at
    // start. A test that calls this twice relaunches in between.
    void StartWith(std::int64_t lastSignTime, int dayNum) {
        data.Folder().Write("SaveData", R"({"ModDailySign": {"LastSignTime": )" +
                                            std::to_string(lastSignTime) + R"(, "DayNum": )" +
                                            std::to_string(dayNum) + "}}");
        StartGame();
    }
    DailySignModule& Sign() { return *client->Sign; }
    int Coins() { return client->Game->PlayerGold(); }
};

TEST_F(DailySignModuleTest, FirstSignInPaysDayOneAndClosesTheDay) {
    StartGame();
    EXPECT_EQ(Sign().Status(), DailyStatus::CanGet);
    EXPECT_EQ(Sign().DayNum, 0);
    EXPECT_TRUE(Sign().Mark.IsNotify());

    // Sign returns the reward of the day just collected, or null when nothing was due. False means
    // signing without a video.
    const SignItemInfo* reward = Sign().Sign(false);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->data.DayNum, 1);
    EXPECT_EQ(reward->ImgPath, "Icon_Coin_1");
    // A new player starts with 300 coins, and day one adds 50.
    EXPECT_EQ(Coins(), 300 + 50);
    EXPECT_EQ(Sign().Status(), DailyStatus::AlreadyGet);
    EXPECT_FALSE(Sign().IsCanSign());
    EXPECT_FALSE(Sign().Mark.IsNotify());
    // The test makes no save call, so signing in must have stored the new time and count by
    // itself.
    EXPECT_EQ((*SavedDocument())["ModDailySign"]->ToString(),
              R"({"LastSignTime":)" + std::to_string(START_UNIX_SECONDS) + R"(,"DayNum":1})");
}

TEST_F(DailySignModuleTest, VideoSignInDoublesTheCoins) {
    // Two days are collected and the last was yesterday, so this is day three. Its 100 coins are
    // doubled to 200, giving 500.
    StartWith(At(-1, 12), 2);
    ASSERT_NE(Sign().Sign(true), nullptr);
    EXPECT_EQ(Coins(), 300 + 2 * 100);
    EXPECT_EQ(Sign().DayNum, 3);
}

TEST_F(DailySignModuleTest, StatusFollowsTheLocalDayOfTheLastSignIn) {
    struct Case {
        const char* when;
        std::int64_t last;
        DailyStatus status;
    };
    // Local calendar days are compared, not spans of 24 hours. Midnight yesterday still allows
    // signing, one second earlier breaks the streak, and a stored 0 means no sign-in so far and is
    // not a break.
    const std::vector<Case> cases{
        {"never", 0, DailyStatus::CanGet},
        {"today at midnight", At(0, 0), DailyStatus::AlreadyGet},
        {"yesterday at 23:59", At(-1, 23, 59), DailyStatus::CanGet},
        {"yesterday at midnight", At(-1, 0), DailyStatus::CanGet},
        {"a second before yesterday", At(-1, 0) - 1, DailyStatus::Break},
        {"two days ago", At(-2, 12), DailyStatus::Break},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.when);
        StartWith(test.last, 3);
        EXPECT_EQ(Sign().Status(), test.status);
        // A broken streak lights the dot as well, since the player can still sign.
        EXPECT_EQ(Sign().Mark.IsNotify(), test.status != DailyStatus::AlreadyGet);
        RelaunchGame();
    }
}

TEST_F(DailySignModuleTest, BrokenStreakGoesOnWhereItStopped) {
    // The last sign-in is three days back with three days collected. The count stays at 3, so the
    // next reward is day four with 120 coins.
    StartWith(At(-3, 20), 3);
    ASSERT_EQ(Sign().Status(), DailyStatus::Break);
    Sign().CheckSign();
    EXPECT_EQ(Sign().DayNum, 3) << "a missed day does not reset the streak";
    const SignItemInfo* reward = Sign().Sign(false);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->data.DayNum, 4);
    EXPECT_EQ(Coins(), 300 + 120);
}

TEST_F(DailySignModuleTest, AFullWeekStartsOverOnTheNextDay) {
    // Six days are collected, so this sign-in is the seventh and pays 500.
    StartWith(At(-1, 9), 6);
    const SignItemInfo* seventh = Sign().Sign(false);
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(seventh->ImgPath, "Icon_Coin_5");
    EXPECT_EQ(Coins(), 300 + 500);
    Sign().CheckSign();
    EXPECT_EQ(Sign().DayNum, 7) << "all seven days stay collected until midnight";

    // Only on the next day does CheckSign put the full week back to 0. The following sign-in is
    // day one again, bringing the purse to 300 + 500 + 50 = 850.
    SetClock(At(1, 8));
    Sign().CheckSign();
    EXPECT_EQ(Sign().DayNum, 0);
    ASSERT_NE(Sign().Sign(false), nullptr);
    EXPECT_EQ(Sign().DayNum, 1);
    EXPECT_EQ(Coins(), 300 + 500 + 50);
}

TEST_F(DailySignModuleTest, SigningWhenNoSignInIsDueChangesNothing) {
    StartWith(At(0, 8), 2);  // signed this morning
    EXPECT_EQ(Sign().Sign(false), nullptr);
    EXPECT_EQ(Sign().DayNum, 2);
    EXPECT_EQ(Sign().LastSignTime, At(0, 8));
    EXPECT_EQ(Coins(), 300);
    RelaunchGame();

    StartWith(At(-1, 8), 7);  // a finished week the dialog has not closed yet
    // Set by hand so that the count is 7 whatever the start made of the save. The last sign-in was
    // yesterday, so it is the full week and not the date that makes Sign return null.
    Sign().DayNum = 7;
    EXPECT_EQ(Sign().Sign(true), nullptr);
    EXPECT_EQ(Sign().DayNum, 7);
    EXPECT_EQ(Coins(), 300);
}

TEST_F(DailySignModuleTest, RewardsCoverDaysOneToSeven) {
    StartGame();
    EXPECT_EQ(Sign().GetDayReward(0), nullptr);
    EXPECT_EQ(Sign().GetDayReward(8), nullptr);
    std::vector<std::string> icons;
    // The result is dereferenced without a check, which holds only for days 1 to 7; the two calls
    // above show null on either side.
    for (int day = 1; day <= 7; ++day) icons.push_back(Sign().GetDayReward(day)->ImgPath);
    EXPECT_EQ(icons,
              (std::vector<std::string>{"Icon_Coin_1", "Icon_Coin_2", "Icon_Coin_3", "Icon_Coin_3",
                                        "Icon_Coin_4", "Icon_Coin_4", "Icon_Coin_5"}));
}

TEST_F(DailySignModuleTest, RedDotReturnsAtMidnight) {
    StartGame();
    Sign().Sign(false);
    std::vector<bool> dot;
    // Attached after the sign-in, so the false in the expected list is not the change made by Sign
    // itself.
    Sign().Mark.AddOnChange([&](bool on) { dot.push_back(on); });
    SetClock(At(0, 23, 59, 59));
    // Eleven frames of 0.1 seconds span a little over a second but leave the wall clock at
    // 23:59:59. Wait then carries the clock past midnight and the dot comes on.
    Step(11, 0.1f);
    Wait(1s);
    EXPECT_EQ(dot, (std::vector<bool>{false, true}));
}

TEST_F(DailySignModuleTest, MissingDayInTheTableIsReportedAtStartUp) {
    JRef<JObject> tables = JObject::Parse(TestSupport::SMALL_TABLES);
    (*tables)["Sign_ID"]["Values"]->AsArray()->RemoveAt(6);
    content.Write("Data.json", tables->ToString());
    StartGame();
    ASSERT_NE(startupFailure, nullptr);
    EXPECT_NE(Engine::ExceptionText(startupFailure).find("\"Sign_ID\" has no row 7"),
              std::string::npos);
}

}  // namespace
}  // namespace GameClient
