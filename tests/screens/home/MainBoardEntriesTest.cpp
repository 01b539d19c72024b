// The home screen's entries as the launcher opens it: what the purchase switch shows, where the
// coin and scan buttons lead, the gift countdown, play and the level select.
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <string>
#include <tuple>

#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/ScanModule.h"
#include "foundation/save/CacheFile.h"
#include "screens/home/gifts/ScanRewardDialog.h"
#include "screens/home/sign/DailySignDialog.h"
#include "screens/level/LevelBoard.h"
#include "screens/level/board/GameBoard.h"
#include "tests/screens/home/support/HomeScreenFixture.h"

namespace {

using KPlugin::Localization::LocalizedUtil;

// Each test opens the menu through the fixture, acts on a node given by its path, and reads back
// what is shown, which tip is up or how the page stack looks. Host settings and saved data are put
// in place before OpenMenu; module state is changed afterwards through Game(), on the running
// screen. Where the same steps cover several outcomes, a case table or a bool parameter supplies
// both the input and the expected result. The node paths tie these tests to the scene, so renaming
// a node there breaks them.
constexpr const char* PAID_ENTRIES[] = {"Main/Right/BtnShop", "Main/Right/BtnVip",
                                        "Main/Right/BtnRemoveAds", "Main/Right/BtnNewPlayer",
                                        "Main/Right/BtnLimitGift"};

// An empty subclass: gtest names a suite after its fixture class, so the tests without parameters
// are reported under HomeScreen.
class HomeScreen : public TestSupport::HomeScreenFixture {};

class PaidEntries : public TestSupport::HomeScreenFixture,
                    public ::testing::WithParamInterface<bool> {};

TEST_P(PaidEntries, FollowThePurchaseSwitch) {
    const bool supportIAP = GetParam();
    SupportIAP(supportIAP);
    // Gifts are offered in both runs, so with the switch off the gift entries are hidden by the
    // switch and not for want of an offer.
    OfferGifts();
    OpenMenu();
    // Visibility is compared with the parameter itself, so one loop demands every entry with true
    // and none with false.
    for (const char* entry : PAID_ENTRIES) EXPECT_EQ(Shown(entry), supportIAP) << entry;
    // The gift clock starts only when the gift entry is offered.
    EXPECT_EQ(Game().Game->FirstShowTimeLimitGiftTime() > 0, supportIAP);
    // Entries that need no purchase stay put.
    for (const char* entry :
         {"Main/BtnPlay", "Main/BtnLevels", "Main/Top/Coin", "Main/Left/BtnScan"})
        EXPECT_TRUE(Shown(entry)) << entry;
}

INSTANTIATE_TEST_SUITE_P(SupportIAP, PaidEntries, ::testing::Bool());

struct SwitchCase {
    const char* key;
    const char* entry;
};

class OptionalEntry : public TestSupport::HomeScreenFixture,
                      public ::testing::WithParamInterface<std::tuple<SwitchCase, bool>> {};

TEST_P(OptionalEntry, ShowsExactlyWhenItsSwitchIsOn) {
    const auto& [c, on] = GetParam();
    // Both values are written explicitly, so the Off runs do not lean on a default for a missing
    // key.
    host->Settings().config->Set(c.key, KPlugin::Data::Json::JBool::New(on));
    OpenMenu();
    EXPECT_EQ(Shown(c.entry), on) << c.key;
}

// Four switches combined with two states give eight tests.
INSTANTIATE_TEST_SUITE_P(
    Switches, OptionalEntry,
    ::testing::Combine(
        ::testing::Values(SwitchCase{"SupportMoreGame", "Main/Top/Drawer/Others/BtnMoreGame"},
                          SwitchCase{"SupportCDKey", "Main/Top/Drawer/Others/BtnRedeem"},
                          SwitchCase{"SupportFeedback", "Main/Top/Drawer/Others/BtnFeedBack"},
                          SwitchCase{"SupportScan", "Main/Left/BtnScan/Dot"}),
        ::testing::Bool()),
    [](const auto& test) {
        // gtest needs unique names made of letters, digits and underscores, so a key must keep to
        // those; the scan switch turned off gives "SupportScanOff".
        return std::string(std::get<0>(test.param).key) + (std::get<1>(test.param) ? "On" : "Off");
    });

TEST_F(HomeScreen, PaidEntriesFollowAConfigurationThatArrivesLater) {
    OpenMenu();
    // Without this check the test would also pass if the entries had been visible from the start.
    ASSERT_FALSE(Shown("Main/Right/BtnVip"));
    auto update = KPlugin::Data::Json::JObject::New();
    update->Set("SupportIAP", KPlugin::Data::Json::JBool::New(true));
    // The update arrives while the screen is open, and no step or reopening follows, so the
    // entries must react to the update itself.
    Game().Config.UpdateThirdConfig(update);
    for (const char* entry : {"Main/Right/BtnShop", "Main/Right/BtnVip", "Main/Right/BtnRemoveAds"})
        EXPECT_TRUE(Shown(entry)) << entry;
}

TEST_F(HomeScreen, TheRemoveAdsEntryHidesOnceAdvertsAreBoughtAway) {
    SupportIAP(true);
    OpenMenu();
    ASSERT_TRUE(Shown("Main/Right/BtnRemoveAds"));
    // As the purchase does: the flag first, then the announcement.
    Game().Game->IsNoADS = true;
    Game().Game->RemoveAds();
    EXPECT_FALSE(Shown("Main/Right/BtnRemoveAds"));
}

// The parameter tells whether today's sign-in is already in the save.
class SignInDue : public TestSupport::HomeScreenFixture,
                  public ::testing::WithParamInterface<bool> {};

TEST_P(SignInDue, OpensTheSignInDialogAndNothingElse) {
    const bool signedToday = GetParam();
    // The sign-in is made due in both runs, so the saved record alone decides whether the dialog
    // opens.
    signInDue = true;
    if (signedToday)
        CacheFile::Save("SaveData", R"({"ModDailySign": {"LastSignTime": )" +
                                        std::to_string(TestSupport::START_UNIX_SECONDS) +
                                        R"(, "DayNum": 1}})");
    OpenMenu();
    EXPECT_EQ(Top<UI::DailySignDialog>() != nullptr, !signedToday);
    // An assertion that stops the test, because back() on an empty page list would be undefined.
    ASSERT_EQ(Menu().Pages().size(), 1u);
    // The dialog joins the home screen's page as a second group instead of opening a page of its
    // own.
    EXPECT_EQ(Menu().Pages().back().Groups.size(), signedToday ? 1u : 2u)
        << "the home screen, and the sign-in when due";
}

INSTANTIATE_TEST_SUITE_P(SignedToday, SignInDue, ::testing::Bool());

// The two bools are the input and the two pointers the expected outcome. A null screen name skips
// the screen check, while a null tip key demands that no tip shows.
struct CoinCase {
    const char* name;
    bool supportIAP;
    bool videoReady;
    const char* opens;   // the screen the tap is for, or null
    const char* tipKey;  // the tip it shows, or null
};

class CoinButton : public TestSupport::HomeScreenFixture,
                   public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinButton, LeadsToTheShopTheVideoOrATip) {
    const CoinCase& c = GetParam();
    SupportIAP(c.supportIAP);
    host->Settings().videoReady = c.videoReady;
    OpenMenu();
    TapOnTop("Main/Top/Coin");
    Step();
    if (c.opens) {
        ASSERT_NE(TopScreen(), nullptr);
        EXPECT_EQ(TopScreen()->Name(), c.opens);
    }
    // Compared in every case, so a tip that appears beside an opened dialog fails as well.
    EXPECT_EQ(TipText(), c.tipKey ? LocalizedUtil::T(c.tipKey) : std::string());
}

// The Shop row has a video ready too, which shows that purchases take precedence over the video.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinButton,
    ::testing::Values(CoinCase{"Shop", true, true, "ShopPropDialog", nullptr},
                      CoinCase{"Video", false, true, "AddDiamondDialog", nullptr},
                      CoinCase{"NoVideo", false, false, nullptr, "UI_MAINBOARD_BTNADDDIAMOND"}),
    [](const auto& test) { return std::string(test.param.name); });

class VideoDot : public TestSupport::HomeScreenFixture,
                 public ::testing::WithParamInterface<bool> {};

TEST_P(VideoDot, ShowsFromTheTenthSecondExactlyWhenAVideoIsReady) {
    const bool videoReady = GetParam();
    host->Settings().videoReady = videoReady;
    OpenMenu();
    // The two advances land half a second before and half a second after the first look, so
    // neither check sits right on the boundary.
    Advance(UI::MainBoard::VIDEO_DOT_PERIOD - 0.5);
    EXPECT_FALSE(Shown("Main/Left/BtnVideo/RedDot")) << "not before the first look";
    Advance(1);
    EXPECT_EQ(Shown("Main/Left/BtnVideo/RedDot"), videoReady);
    // The advert cool-down makes the video unavailable until it runs out.
    Game().Game->AdsColdTime = 30;
    // One more full period brings another look while the cool-down is set. With no video ready the
    // dot was hidden already, so this step tells something only in the run with one.
    Advance(UI::MainBoard::VIDEO_DOT_PERIOD);
    EXPECT_FALSE(Shown("Main/Left/BtnVideo/RedDot"));
}

INSTANTIATE_TEST_SUITE_P(VideoReady, VideoDot, ::testing::Bool());

// The count so far and the camera's outcome are the input; the camera calls, the new count and the
// tip are expected.
struct ScanCase {
    const char* name;
    int scansToday;
    Host::Outcome camera;
    int cameraCalls;
    int scansAfter;
    bool tip;
};

class ScanButton : public TestSupport::HomeScreenFixture,
                   public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanButton, ScansFiveTimesADay) {
    const ScanCase& c = GetParam();
    host->Settings().scan = c.camera;
    OpenMenu();
    // Set on the live module after the menu has opened, so nothing done while opening can replace
    // the count.
    Game().Scan->TodayScanTimes = c.scansToday;
    TapOnTop("Main/Left/BtnScan");
    Step(3);
    EXPECT_EQ(host->CountOf("cameraScan"), c.cameraCalls);
    EXPECT_EQ(Game().Scan->TodayScanTimes, c.scansAfter);
    // Only a counted scan earns the reward dialog: going from 4 to 5 expects it, while staying at
    // 5 or at 0 expects none.
    EXPECT_EQ(Top<UI::ScanRewardDialog>() != nullptr, c.scansAfter > c.scansToday);
    EXPECT_EQ(TipText(), c.tip ? LocalizedUtil::T("LuckyTurnDialog_BtnAds") : std::string());
}

// The first two rows sit on either side of the limit: the fifth scan still reaches the camera, the
// next one gets a tip instead. In the last row the camera opens but fails, which uses up no scan
// and shows no tip.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanButton,
    ::testing::Values(ScanCase{"FifthScan", 4, Host::Outcome::Succeed, 1, 5, false},
                      ScanCase{"AfterTheFifth", 5, Host::Outcome::Succeed, 0, 5, true},
                      ScanCase{"NothingScanned", 0, Host::Outcome::Fail, 1, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HomeScreen, TheGiftCountdownHidesAtTheFirstRefreshWithNothingLeft) {
    SupportIAP(true);
    OfferGifts();
    OpenMenu();
    ASSERT_TRUE(Shown("Main/Right/BtnLimitGift"));
    const std::int64_t length = Game().Config.Time_Pack_left_time;

    // The two advances do different work: the clock moves the time the countdown is measured
    // against, and the fixture's Advance runs the screen so that it refreshes. With length - 1
    // seconds gone one is left, hence "00:01".
    clock->Advance(std::chrono::seconds(length - 1));
    Advance(1.5);
    EXPECT_TRUE(Shown("Main/Right/BtnLimitGift"));
    EXPECT_EQ(Board().txtTime->GetText(), "00:01");

    // Brings the total to exactly the full length, so the case tested is zero seconds left and not
    // a time beyond it.
    clock->Advance(std::chrono::seconds(1));
    Advance(1.5);
    EXPECT_FALSE(Shown("Main/Right/BtnLimitGift"));
    // Nothing left reads as the formatted 0, which is empty.
    EXPECT_EQ(Board().txtTime->GetText(), "");
}

TEST_F(HomeScreen, PlayOpensTheFurthestUnlockedLevel) {
    OpenMenu();
    GameClient::LevelModule& levels = *Game().Level;
    levels.SetUnlockedLevel(7);
    // The current level differs from the furthest unlocked one, so the result tells which of the
    // two the button follows.
    levels.SetNowLevel(2);
    TapOnTop("Main/BtnPlay");
    Step();
    EXPECT_EQ(levels.NowLevel(), 7);
    // Level 7 opens under the free extra-bottle offer.
    EXPECT_NE(UI::GameBoard::OpenOn(Menu()), nullptr);
    // The home screen's page and the level's page; the offer adds no third.
    EXPECT_EQ(Menu().Pages().size(), 2u);
}

struct DotCase {
    bool supportScan;
    bool marked;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of DotCase.
// Without it a failing parameter would be printed as raw bytes; the first case reads "scan
// supported, marked".
void PrintTo(const DotCase& c, std::ostream* out) {
    *out << (c.supportScan ? "scan supported" : "no scan") << (c.marked ? ", marked" : "");
}

class ScanDot : public TestSupport::HomeScreenFixture,
                public ::testing::WithParamInterface<DotCase> {};

TEST_P(ScanDot, ShowsWhenScansAreSupportedAndTheMarkIsSet) {
    host->Settings().config->Set("SupportScan",
                                 KPlugin::Data::Json::JBool::New(GetParam().supportScan));
    OpenMenu();
    // The mark changes with the screen already open, so the dot has to follow the notification.
    Game().Scan->Mark.ChangeNotify(GetParam().marked);
    EXPECT_EQ(Shown("Main/Left/BtnScan/Dot/RedDot"), GetParam().supportScan && GetParam().marked);
    // The dot follows later changes of the mark too.
    Game().Scan->Mark.ChangeNotify(false);
    EXPECT_FALSE(Shown("Main/Left/BtnScan/Dot/RedDot"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScanDot,
                         ::testing::Values(DotCase{true, true}, DotCase{true, false},
                                           DotCase{false, true}));

TEST_F(HomeScreen, TheLevelsButtonCoversTheHomeScreenWithTheLevelSelect) {
    OpenMenu();
    TapOnTop("Main/BtnLevels");
    Step();
    EXPECT_NE(Top<UI::LevelBoard>(), nullptr);
    // Unlike the sign-in dialog, which shares the home screen's page, the level select gets a page
    // of its own.
    EXPECT_EQ(Menu().Pages().size(), 2u);
}

}  // namespace
