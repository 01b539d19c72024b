// Analytics through a running client and the desktop host: the start-up order, what each kind of
// value reaches the host as, the pairs of Trigger, and the event catalogue.
#include <gtest/gtest.h>

#include "client/modules/ItemTypes.h"
#include "foundation/files/AtomicFile.h"
#include "platform/AnalytcsModule.h"
#include "platform/analytics/StatEvent.h"
#include "platform/gamecenter/GameCenterFiles.h"
#include "platform/gamecenter/KGameCenter.h"
#include "platform/gamecenter/KGameCenterLink.h"
#include "tests/client/support/ClientFixture.h"

namespace GameClient {
namespace {

using KPlugin::KGameCenter::KGameCenter;

// Starts a whole client through the fixture and compares what it leaves behind, such as
// game-centre records, configuration values and the events the desktop host was given, with fixed
// expectations. Most tests call StartClient first and then read the static KGameCenter state or
// the newest reported event. Anything the client reads while starting, such as the stored
// configuration file and the base address, has to be in place before that call. The catalogue test
// at the end uses no fixture, because it only reads the static StatEvent objects.
class AnalyticsTest : public TestSupport::ClientFixture {
protected:
    // Takes the newest entry with back(), which is undefined on an empty list, so a test must have
    // triggered an event before it asks.
    const Host::ReportedEvent& LastEvent() const { return host->ReportedEvents().back(); }
};

TEST_F(AnalyticsTest, StartingAsksForTrackingThenStartsTheGameCentreWithTheDeviceAccount) {
    Client* client = StartClient();
    EXPECT_NE(KGameCenter::AppConfig(), nullptr);
    EXPECT_EQ(KGameCenter::CurUid(), client->Native->GetDeviceID());
    const KPlugin::Data::Json::JArray& records = KGameCenter::Logs().Records();
    // Stops the test here if the count differs, since the next lines index both records: the open
    // made at start, then the login of the device account under the name "none".
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(records[0]["type"]->OptString(), "open");
    EXPECT_EQ(records[1]["name"]->OptString(), "none");
    EXPECT_EQ(KGameCenter::AppConfig()->UDID(), client->Native->GetDeviceID());
    EXPECT_EQ(KGameCenter::AppConfig()->PkgType(), host->Settings().packageType);
}

// The folders come first so that the file has somewhere to go, and the file, the link and the base
// address all come before StartClient, because the client fills its Config from them while it
// starts.
TEST_F(AnalyticsTest, TheStoredRemoteConfigurationAndTheAddressesReachTheClientConfiguration) {
    KPlugin::KGameCenter::Files::CreateFolders();
    KPlugin::Files::WriteFileAtomically(KPlugin::KGameCenter::Files::ConfigFile(),
                                        R"({"is_time": 33})");
    KPlugin::KGameCenter::KGameCenterLink::Install();
    KGameCenter::SetBaseURL("http://127.0.0.1:8642");
    Client* client = StartClient();
    EXPECT_EQ(client->Config.is_time, 33);
    EXPECT_EQ(client->Config.CheckUpdateURL, "http://127.0.0.1:8642/api/update/check");
    // Only this part is compared, since the ids that follow depend on the device. Without a game
    // configuration the address begins with "uid=", so finding "appId=" also shows that the
    // address was built after the configuration was set.
    EXPECT_NE(client->Config.FeedbackURL.find("/feedback?appId="), std::string::npos);
    // The client goes away first, while the link and the address it was started with still stand.
    // Both are static state that does not end with the test object, so they are cleared by hand
    // for the tests that follow.
    world.reset();
    GameCentreLink::Install(nullptr);
    KGameCenter::SetBaseURL({});
}

TEST_F(AnalyticsTest, ThePackageVersionCountsAMissingPatchAsZero) {
    EXPECT_EQ(AnalytcsModule::PkgVersionOf(12, 0), "12.0");
    EXPECT_EQ(AnalytcsModule::PkgVersionOf(12, 3), "12.3");
    // A negative patch means there is none and reads the same as patch 0, so 12 and -1 give "12.0"
    // and never "12.-1".
    EXPECT_EQ(AnalytcsModule::PkgVersionOf(12, -1), "12.0");
}

TEST_F(AnalyticsTest, TextAndNumbersStayWhileTruthValuesAndEnumerationsBecomeText) {
    StartClient();
    // The list is flat, with a name followed by its value. The 64-bit one is shifted as
    // std::int64_t because 1 << 40 does not fit in an int.
    StatEvent::AdRewardGetRuneClick.Trigger({"text", "GetCoin", "int", 7, "long",
                                             std::int64_t{1} << 40, "float", 2.5f, "yes", true,
                                             "no", false, "prop", PropItemType::Prop_Magic});
    EXPECT_EQ(LastEvent().id, "Ad_Reward_GetRune_Click");
    // Numbers of each kind arrive as double. The samples convert without rounding, 2 to the power
    // 40 being 1099511627776 and 2.5 being exact in binary, so plain equality works. Truth values
    // arrive as "True" and "False" with a capital, and the enumeration as the name of its value.
    EXPECT_EQ(LastEvent().parameters, (NativeMap{{"text", std::string("GetCoin")},
                                                 {"int", 7.0},
                                                 {"long", 1099511627776.0},
                                                 {"float", 2.5},
                                                 {"yes", std::string("True")},
                                                 {"no", std::string("False")},
                                                 {"prop", std::string("Prop_Magic")}}));
}

TEST_F(AnalyticsTest, TriggerReadsPairsAndLogsAnOddCount) {
    StartClient();
    StatEvent::LevelStart.Trigger({"level", 7});
    EXPECT_EQ(LastEvent().parameters, (NativeMap{{"level", 7.0}}));
    // Three entries make one whole pair and a name without a value. The call logs an error and
    // does not throw, and no parameter "x" shows up at the host.
    StatEvent::LevelStart.Trigger({"level", 7, "x"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Param should be pair!"));
    EXPECT_EQ(LastEvent().parameters, (NativeMap{{"level", 7.0}}));
    // No parameters is still a valid event. The event before it carried a level, so an empty map
    // here proves that a new one was reported.
    StatEvent::LevelStart.Trigger(std::vector<StatValue>{});
    EXPECT_TRUE(LastEvent().parameters.empty());
    // A name given twice is refused with an exception, so neither value silently wins. An odd
    // count, by contrast, is only logged.
    EXPECT_THROW(StatEvent::Param({"level", 1, "level", 2}), std::invalid_argument);
}

TEST(StatEventCatalogue, EveryEventHasTheNameTheServiceKnowsItBy) {
    // Holds pointers to the static events, so the objects the game triggers are checked
    // themselves, not copies. The table is kept by hand: an event added to StatEvent is covered
    // only once it has a row here.
    const std::vector<std::pair<const StatEvent*, std::string>> catalogue = {
        {&StatEvent::LevelStart, "Level_Start"},
        {&StatEvent::LevelStart1, "Level_Start_1"},
        {&StatEvent::LevelStart5, "Level_Start_5"},
        {&StatEvent::LevelStart10, "Level_Start_10"},
        {&StatEvent::LevelStart20, "Level_Start_20"},
        {&StatEvent::LevelStart50, "Level_Start_50"},
        {&StatEvent::LevelStart100, "Level_Start_100"},
        {&StatEvent::LevelStart200, "Level_Start_200"},
        {&StatEvent::LevelStart300, "Level_Start_300"},
        {&StatEvent::LevelStart500, "Level_Start_500"},
        {&StatEvent::LevelStart1000, "Level_Start_1000"},
        {&StatEvent::LevelStart1500, "Level_Start_1500"},
        {&StatEvent::LevelStart2000, "Level_Start_2000"},
        {&StatEvent::LevelStart2500, "Level_Start_2500"},
        {&StatEvent::LevelStart3000, "Level_Start_3000"},
        {&StatEvent::LevelSuccess, "Level_Success"},
        {&StatEvent::LevelQuit, "Level_Quit"},
        {&StatEvent::UseBackRune, "Use_Back_Rune"},
        {&StatEvent::UseSeekRune, "Use_Seek_Rune"},
        {&StatEvent::UseTransformRune, "Use_Transform_Rune"},
        {&StatEvent::BuyGameGrid, "Buy_Game_Grid"},
        {&StatEvent::BuyBackRune, "Buy_Back_Rune"},
        {&StatEvent::BuySeekRune, "Buy_Seek_Rune"},
        {&StatEvent::BuyTransformRune, "Buy_Transform_Rune"},
        {&StatEvent::LuckyTurnUpgrade, "LuckyTurn_Upgrade"},
        {&StatEvent::AdRewardAnyClick, "Ad_Reward_Any_Click"},
        {&StatEvent::AdRewardAnyFinish, "Ad_Reward_Any_Finish"},
        {&StatEvent::AdRewardDoubleSignClick, "Ad_Reward_DoubleSign_Click"},
        {&StatEvent::AdRewardDoubleSignFinish, "Ad_Reward_DoubleSign_Finish"},
        {&StatEvent::AdRewardLuckyTurnClick, "Ad_Reward_LuckyTurn_Click"},
        {&StatEvent::AdRewardLuckyTurnFinish, "Ad_Reward_LuckyTurn_Finish"},
        {&StatEvent::AdRewardGetCoinClick, "Ad_Reward_GetCoin_Click"},
        {&StatEvent::AdRewardGetCoinFinish, "Ad_Reward_GetCoin_Finish"},
        {&StatEvent::AdRewardTrySkinClick, "Ad_Reward_TrySkin_Click"},
        {&StatEvent::AdRewardTrySkinFinish, "Ad_Reward_TrySkin_Finish"},
        {&StatEvent::AdRewardGetRuneClick, "Ad_Reward_GetRune_Click"},
        {&StatEvent::AdRewardGetRuneFinish, "Ad_Reward_GetRune_Finish"},
        {&StatEvent::AdRewardPiggyBankClick, "Ad_Reward_PiggyBank_Click"},
        {&StatEvent::AdRewardPiggyBankFinish, "Ad_Reward_PiggyBank_Finish"},
        {&StatEvent::AdRewardGameGridClick, "Ad_Reward_GameGrid_Click"},
        {&StatEvent::AdRewardGameGridFinish, "Ad_Reward_GameGrid_Finish"},
        {&StatEvent::UnlockWallpaper, "Unlock_Wallpaper"},
        {&StatEvent::ChangeWallpaper, "Change_Wallpaper"},
        {&StatEvent::AdIsPlay, "Ad_Is_Play"},
        {&StatEvent::AdIsLevelPlay, "Ad_Is_Level_Play"},
        {&StatEvent::AdIsResumePlay, "Ad_Is_Resume_Play"},
        {&StatEvent::UserProperty, "UserProperty"},
        {&StatEvent::PiggyBank1BuyFinish, "Piggy_Bank_1_Buy_Finish"},
        {&StatEvent::PiggyBank3BuyFinish, "Piggy_Bank_3_Buy_Finish"},
        {&StatEvent::PiggyBank5BuyFinish, "Piggy_Bank_5_Buy_Finish"},
        {&StatEvent::GiftPackBuyFinish, "Gift_Pack_Buy_Finish"},
        {&StatEvent::TimePackBuyFinish, "Time_Pack_Buy_Finish"},
        {&StatEvent::VIPWeekBuyFinish, "VIP_Week_Buy_Finish"},
        {&StatEvent::VIPMonthBuyFinish, "VIP_Month_Buy_Finish"},
        {&StatEvent::StorePack1BuyFinish, "Store_Pack_1_Buy_Finish"},
        {&StatEvent::Gold1000BuyFinish, "Gold_1000_Buy_Finish"},
        {&StatEvent::RemoveAdBuyFinish, "Remove_Ad_Buy_Finish"},
    };
    for (const auto& [event, name] : catalogue) EXPECT_EQ(event->Id(), name);
    std::vector<int> milestones;
    // Ties the level of each milestone to its event: level 50 must lead to the event named
    // "Level_Start_50", so an entry pointing at a neighbour's event fails even if both events have
    // the right names.
    for (const auto& [level, event] : StatEvent::LevelStartMilestones()) {
        milestones.push_back(level);
        EXPECT_EQ(event->Id(), "Level_Start_" + std::to_string(level));
    }
    // Checks the whole list in its order, so a milestone that is missing, added or out of place is
    // noticed too. The plain LevelStart event has no level of its own and is not among them.
    EXPECT_EQ(milestones, (std::vector<int>{1, 5, 10, 20, 50, 100, 200, 300, 500, 1000, 1500, 2000,
                                            2500, 3000}));
    // These are C strings, so the characters are compared and not the pointers.
    EXPECT_STREQ(StatScene::SCENES, "scenes");
    EXPECT_STREQ(StatScene::SCENE, "scene");
    EXPECT_STREQ(StatScene::LOCAL, "local");
}

}  // namespace
}  // namespace GameClient
