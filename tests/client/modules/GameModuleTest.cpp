// The game module's purse, props, saved state and day roll-over, in a running client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/GameModule.h"
#include "client/modules/ShopModule.h"
#include "engine/settings/StoredSettings.h"
#include "foundation/time/PosixTimeZone.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

using namespace std::chrono_literals;
using TestSupport::EventCounter;

// Leaves starting the client to each test, because several must first write a save or set the
// clock and time zone that the start reads.
class GameModuleTest : public TestSupport::ModulesFixture {
protected:
    GameModule& Game() { return *client->Game; }
};

TEST_F(GameModuleTest, FreshInstallationStoresItsDefaultsOnFirstRead) {
    StartGame();
    // Pairs a store key with the getter that reads it and the default expected on a fresh
    // installation.
    struct Case {
        const char* key;
        int (GameModule::*read)() const;
        int value;
    };
    const std::vector<Case> cases{
        {"GoldNum", &GameModule::PlayerGold, 300},
        {"PropRevokeNum", &GameModule::PropRevokeNum, 5},
        {"PropTransNum", &GameModule::PropTransNum, 5},
        {"PropMagicNum", &GameModule::PropMagicNum, 5},
        {"PropBottleNum", &GameModule::PropBottleNum, 0},
        {"PropBottleVipNum", &GameModule::PropBottleVipNum, 5},
        {"ProgressBarNum", &GameModule::ProGressBarNum, 0},
        {"AddProgressNum", &GameModule::AddProgressNum, 0},
        {"AddGoldNum", &GameModule::AddGoldNum, 0},
    };
    auto& store = Engine::StoredSettings::Shared();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        // Has to come before the getter, since reading is what writes the default. It also shows
        // that starting the client does not touch these keys.
        EXPECT_FALSE(store.HasKey(test.key));
        EXPECT_EQ((Game().*test.read)(), test.value);
        EXPECT_EQ(store.GetString(test.key), std::to_string(test.value))
            << "the default is in the store after the read";
    }
}

TEST_F(GameModuleTest, SettersAnnounceOneRefreshEach) {
    StartGame();
    EventCounter coins(GameModule::EventOnRefreshCoinDiamond);
    EventCounter props(GameModule::EventRefreshProp);
    // The purse does not clamp. One write sends one coin event and no prop event.
    Game().SetPlayerGold(-20);
    EXPECT_EQ(Game().PlayerGold(), -20) << "a negative balance is the caller's business";
    EXPECT_EQ(coins.count, 1);
    EXPECT_EQ(props.count, 0);

    // Five setters with one event each make 5, and the coin counter stays at 1 because props have
    // their own event.
    for (void (GameModule::*set)(int) :
         {&GameModule::SetPropRevokeNum, &GameModule::SetPropTransNum, &GameModule::SetPropMagicNum,
          &GameModule::SetPropBottleNum, &GameModule::SetPropBottleVipNum}) {
        (Game().*set)(9);
    }
    EXPECT_EQ(props.count, 5);
    EXPECT_EQ(coins.count, 1);
    EXPECT_EQ(Game().PropMagicNum(), 9);
}

TEST_F(GameModuleTest, ProgressBarReadsAtMostOneHundred) {
    StartGame();
    // The limit applies on reading only: 130 goes into the store and 100 comes out.
    Game().SetProGressBarNum(130);
    EXPECT_EQ(Game().ProGressBarNum(), 100);
    EXPECT_EQ(Engine::StoredSettings::Shared().GetInt("ProgressBarNum"), 130) << "stored unchanged";
}

TEST_F(GameModuleTest, PlayerIdIsDrawnOnceAndKeptForGood) {
    StartGame();
    const std::int64_t id = Game().PlayerID();
    EXPECT_GT(id, 1110);
    // The terms add up to 100000000, so an id has at most eight digits.
    EXPECT_LT(id, 1000 + 9000 + 90000 + 900000 + 9000000 + 90000000);
    // An id that has been drawn cannot be overwritten; the setter leaves it as it is.
    Game().SetPlayerID(42);
    EXPECT_EQ(Game().PlayerID(), id);

    RelaunchGame();
    Engine::Random::Seed(99);  // another draw would give another id
    StartGame();
    EXPECT_EQ(Game().PlayerID(), id);
}

TEST_F(GameModuleTest, RatingPromptReturnsThreeDaysAfterItWasShown) {
    struct Case {
        std::int64_t shownAgo;
        bool offered;
    };
    // Three days are 3 * 86400 = 259200 seconds. Exactly that long is not enough, one second more
    // is.
    for (const Case& test : {Case{259200, false}, Case{259201, true}}) {
        SCOPED_TRACE(test.shownAgo);
        data.Folder().Write(
            "SaveData",
            R"({"ModGame": {"IsFirstPraise": false, "IsAlreadyPraise": true, "StampFirstPraise": )" +
                std::to_string(START_UNIX_SECONDS - test.shownAgo) + "}}");
        StartGame();
        EXPECT_EQ(Game().IsFirstPraise, test.offered);
        // Offering the prompt again resets only IsFirstPraise; the saved IsAlreadyPraise survives.
        EXPECT_TRUE(Game().IsAlreadyPraise);
        RelaunchGame();
    }
}

TEST_F(GameModuleTest, DayRollsOverOnceAtLocalMidnight) {
    StartGame();
    EventCounter tomorrow(GameModule::EventOnTomorrow);
    // Lowered from its default of 5 so that the refill at the day change can be seen.
    Game().SetPropBottleVipNum(1);
    EXPECT_EQ(Game().TodayTime235959, At(0, 23, 59, 59));

    SetClock(At(0, 23, 59, 59));
    // Frame time passes one second, enough for the module's periodic check to run, while the wall
    // clock stays at 23:59:59. Only Wait moves the clock over midnight.
    Step(11, 0.1f);
    EXPECT_EQ(tomorrow.count, 0) << "the last second still belongs to the day";

    Wait(1s);
    EXPECT_EQ(tomorrow.count, 1);
    EXPECT_EQ(Game().PropBottleVipNum(), 5);
    // The stored value is the last second of the current local day, so after the change it points
    // to the end of tomorrow as seen from the start.
    EXPECT_EQ(Game().TodayTime235959, At(1, 23, 59, 59));
    EXPECT_EQ((*SavedDocument())["ModGame"]["TodayTime235959"]->AsLong(), At(1, 23, 59, 59))
        << "saved at once";

    SetClock(At(1, 23, 59, 59));
    Step(11, 0.1f);
    EXPECT_EQ(tomorrow.count, 1) << "nothing more on the same day";
}

// The saved day ended yesterday. The counter is attached after StartGame and still sees the event,
// so the change comes from the check in the frames that follow and not from the start itself.
TEST_F(GameModuleTest, StartOnALaterDayRollsOverWithinASecond) {
    data.Folder().Write("SaveData", R"({"ModGame": {"TodayTime235959": )" +
                                        std::to_string(At(-1, 23, 59, 59)) + "}}");
    StartGame();
    EventCounter tomorrow(GameModule::EventOnTomorrow);
    Step(11, 0.1f);
    EXPECT_EQ(tomorrow.count, 1);
    EXPECT_EQ(Game().TodayTime235959, At(0, 23, 59, 59));
}

TEST_F(GameModuleTest, DaylightSavingDayIsTwentyThreeHoursLong) {
    // Central Europe springs forward on 2026-03-29 at 02:00: that local day has 23 hours.
    clock->SetZone(std::make_shared<KPlugin::Time::PosixTimeZone>("CET-1CEST,M3.5.0,M10.5.0/3"));
    const std::int64_t marchTwentyEightNoonUtc = 1774699200;  // 2026-03-28 12:00 UTC, 13:00 CET
    SetClock(marchTwentyEightNoonUtc);
    StartGame();
    EventCounter tomorrow(GameModule::EventOnTomorrow);

    // Eleven hours after the noon above: 1774699200 + 39600 = 1774738800.
    const std::int64_t midnightCet = 1774738800;  // 2026-03-29 00:00 CET = 2026-03-28 23:00 UTC
    SetClock(midnightCet);
    Step(11, 0.1f);
    EXPECT_EQ(tomorrow.count, 1);
    // 23 hours are 82800 seconds, so the day ends at 1774821599. Adding a fixed 86400 would put
    // the end an hour into March 30.
    const std::int64_t endOfShortDay = midnightCet + 23 * 3600 - 1;
    EXPECT_EQ(Game().TodayTime235959, endOfShortDay);

    // The last second of the short day must not trigger a change; the one after it must.
    SetClock(endOfShortDay);
    Step(11, 0.1f);
    EXPECT_EQ(tomorrow.count, 1);
    SetClock(endOfShortDay + 1);  // 2026-03-30 00:00 CEST
    Step(11, 0.1f);
    EXPECT_EQ(tomorrow.count, 2);
}

TEST_F(GameModuleTest, PauseChecksTheDayAndSaves) {
    StartGame();
    SetClock(At(2, 8, 0));
    EventCounter tomorrow(GameModule::EventOnTomorrow);
    // No frame is stepped, so the pause itself does the check. Two midnights have passed but only
    // one event is sent, and the new end is that of the current day, not one day after the old
    // end.
    world->SendApplicationPause();
    EXPECT_EQ(tomorrow.count, 1);
    EXPECT_EQ((*SavedDocument())["ModGame"]["TodayTime235959"]->AsLong(), At(2, 23, 59, 59));
}

TEST_F(GameModuleTest, RemovedAdvertsHideTheBannerAndAreSaved) {
    StartGame();
    EventCounter removed(GameModule::EventOnRefreshRemoveAds);
    Utility::Ads_ShowBanner();
    ASSERT_TRUE(host->BannerShown());

    // The caller sets the flag; RemoveAds then announces it, hides the banner and saves.
    Game().IsNoADS = true;
    Game().RemoveAds();
    EXPECT_EQ(removed.count, 1);
    EXPECT_FALSE(host->BannerShown());
    EXPECT_TRUE((*SavedDocument())["ModGame"]["IsNoADS"]->AsBool());
    Utility::Ads_ShowBanner();
    EXPECT_FALSE(host->BannerShown()) << "no banner for a player who bought them away";

    Game().IsNoADS = false;
    TestSupport::RecordingLevelScene scene;
    // While a level scene is attached, RecoverAds keeps the banner hidden. Once it is detached,
    // the same call shows it.
    Game().SetLevelScene(&scene);
    Game().RecoverAds();
    EXPECT_FALSE(host->BannerShown()) << "not over a level";
    // Also drops the pointer to a scene that lives only as long as this test body.
    Game().SetLevelScene(nullptr);
    Game().RecoverAds();
    EXPECT_TRUE(host->BannerShown());
    EXPECT_FALSE((*SavedDocument())["ModGame"]["IsNoADS"]->AsBool());
}

TEST_F(GameModuleTest, WallpaperInTheLevelComesFromTheShopsCatalogue) {
    StartGame();
    TestSupport::RecordingLevelScene scene;
    Game().SetLevelScene(&scene);
    Game().CurrentPaperIndex = 2;
    Game().ChangeWallPaperInGame(3);
    // The argument is 3 both times. An index of 0 means no wallpaper, so the second call hides it
    // whatever was passed.
    Game().CurrentPaperIndex = 0;
    Game().ChangeWallPaperInGame(3);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"show Style_WallPaper/Style3_WallPaper",
                                                     "hide wallpaper"}));
}

TEST_F(GameModuleTest, LockedSkinListsFollowTheShop) {
    StartGame();
    ShopModule& shop = *client->Shop;
    // The lists are rebuilt only by this call, so it is repeated after the shop changes. They hold
    // ids counted from 1, which is why unlocking entry [1] removes id 2.
    Game().RefreshPaperlockList();
    EXPECT_EQ(Game().listBallDontHaveInfos, (std::vector<int>{2, 3}));
    EXPECT_EQ(Game().listBuretDontHaveInfos, (std::vector<int>{2}));
    EXPECT_EQ(Game().listwallpaperdonthaveInfos, (std::vector<int>{2, 3}));

    shop.listBuretStyleInfos[1].IsLock = false;
    Game().RefreshPaperlockList();
    EXPECT_TRUE(Game().listBuretDontHaveInfos.empty());
    // Each check answers whether its list still holds a locked item, so the emptied one gives
    // false.
    EXPECT_FALSE(Game().CheckBurstStyle());
    EXPECT_TRUE(Game().CheckBallStyle());
    EXPECT_TRUE(Game().CheckWallPaperStyle());
}

}  // namespace
}  // namespace GameClient
