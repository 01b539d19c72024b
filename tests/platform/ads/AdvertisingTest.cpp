// The advertising module in a running client with the desktop host: interstitial pacing after a
// return from the background and after a won level, the rectangle text of placed adverts, the
// weekly window that hides house adverts, and one rewarded video at a time.
#include <gtest/gtest.h>

#include "client/Utility.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/PlayerModule.h"
#include "foundation/time/SUtility.h"
#include "platform/AdsModule.h"
#include "platform/ads/AdShowTime.h"
#include "tests/client/support/ClientFixture.h"

namespace GameClient {
namespace {

using KPlugin::Data::Json::JArray;

class AdvertisingTest : public TestSupport::ClientFixture {
protected:
    void SetUp() override {
        client = StartClient();
        // New players get no interstitials, so each test starts with a player who can get them;
        // the cases for new players set the flag again.
        client->Game->SetIsNewPlayer(false);
    }
    std::int64_t Now() const { return SUtility::Stamp_NowDateTime(); }
    std::vector<std::string> Reports() const {
        // Keeps the order of the reports, which the tests compare too. Searching backwards from
        // position 0 can match only at the start, so this is a prefix test.
        std::vector<std::string> ids;
        for (const auto& event : host->ReportedEvents())
            if (event.id.rfind("Ad_Is_", 0) == 0) ids.push_back(event.id);
        return ids;
    }
    Client* client = nullptr;
};

struct PauseCase {
    const char* name;
    std::int64_t secondsAway;
    bool newPlayer;
    bool shown;
};

class PausePacingTest : public AdvertisingTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PausePacingTest, AnInterstitialFollowsALongEnoughAbsence) {
    const PauseCase& c = GetParam();
    client->Game->SetIsNewPlayer(c.newPlayer);
    // An absence of 40 seconds is expressed as a pause time 40 seconds before the client's present
    // time.
    std::int64_t pauseTime = Now() - c.secondsAway;
    client->Ads->ShowInterOnPause(pauseTime);
    // The call takes the variable by reference and sets it to 0 even when nothing is shown, so one
    // absence is judged once only.
    EXPECT_EQ(pauseTime, 0);
    EXPECT_EQ(host->CountOf("showInterAds"), c.shown ? 1 : 0);
    const std::vector<std::string> reports{"Ad_Is_Resume_Play", "Ad_Is_Play"};
    // The report for the occasion comes before the general one, and without an interstitial there
    // is neither.
    EXPECT_EQ(Reports(), c.shown ? reports : std::vector<std::string>());
    if (c.shown) {
        // The first parameter of the last report is named after the occasion and holds 1. std::get
        // throws if the value is stored as anything but a double.
        EXPECT_EQ(std::get<double>(host->ReportedEvents().back().parameters.at(0).second), 1.0);
        EXPECT_EQ(host->ReportedEvents().back().parameters.at(0).first, "OnApplicationPause");
    }
}

// 39 and 40 lie on either side of the limit. The new player is away for 400 seconds, ten times
// long enough, so only the flag can hold the advert back.
INSTANTIATE_TEST_SUITE_P(Absences, PausePacingTest,
                         ::testing::Values(PauseCase{"Short", 39, false, false},
                                           PauseCase{"JustLongEnough", 40, false, true},
                                           PauseCase{"NewPlayer", 400, true, false}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(AdvertisingTest, NoPauseTimeShowsNothing) {
    // Zero means that no pause was noted. Read as a time stamp it would give an absence of decades
    // and show an advert.
    std::int64_t pauseTime = 0;
    client->Ads->ShowInterOnPause(pauseTime);
    EXPECT_EQ(host->CountOf("showInterAds"), 0);
}

struct LevelCase {
    const char* name;
    int played;
    std::int64_t sinceLast;
    bool newPlayer;
    bool vip;
    bool requested;  // the reports follow the request
    bool shown;
};

class LevelPacingTest : public AdvertisingTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelPacingTest, AnInterstitialFollowsEnoughLevelsOrEnoughTime) {
    const LevelCase& c = GetParam();
    client->Game->SetIsNewPlayer(c.newPlayer);
    client->Player->SetIsVip(c.vip);
    // Places the last interstitial sinceLast seconds in the past, which the time rule measures
    // from.
    client->Game->SetLastShowInterAdsTime(Now() - c.sinceLast);
    client->Ads->ShowInterOnLevelPass(c.played, "");
    EXPECT_EQ(host->CountOf("showInterAds"), c.shown ? 1 : 0);
    const std::vector<std::string> reports{"Ad_Is_Level_Play", "Ad_Is_Play"};
    EXPECT_EQ(Reports(), c.requested ? reports : std::vector<std::string>());
    if (c.requested) {
        EXPECT_EQ(host->ReportedEvents().back().parameters.at(0).first, "") << "the page name";
    }
}

// Either rule is enough. Two levels need 120 seconds since the last interstitial, so 119 shows
// nothing; the third level needs no time at all. The new player meets both rules with 5 levels and
// 1000 seconds and still gets none. The VIP passes the pacing, so the reports are sent, but the
// host is not asked to show anything.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelPacingTest,
    ::testing::Values(LevelCase{"TwoLevelsSoonAfter", 2, 119, false, false, false, false},
                      LevelCase{"TwoLevelsLongAfter", 2, 120, false, false, true, true},
                      LevelCase{"ThirdLevelAnyTime", 3, 0, false, false, true, true},
                      LevelCase{"NewPlayer", 5, 1000, true, false, false, false},
                      LevelCase{"VipReportsButSeesNone", 3, 1000, false, true, true, false}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(AdvertisingTest, AShownLevelInterstitialStartsTheCountAgain) {
    // Three levels meet the level rule, whatever time the last interstitial was shown.
    client->Level->PlayNum = 3;
    client->Ads->ShowInterOnLevelPass(client->Level->PlayNum, "");
    // The count was handed over as a plain number, so the module has to reset it in the level
    // module itself.
    EXPECT_EQ(client->Level->PlayNum, 0);
    EXPECT_EQ(client->Game->LastShowInterAdsTime(), Now());
}

struct CornerCase {
    const char* name;
    // Left, top, width and height in pixels, the order in which the text lists its fractions.
    Engine::FloatRect pixels;
    Engine::TextureSize surface;
    const char* text;
};

class CornerInfoTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerInfoTest, TheRectangleIsFractionsOfTheSurfaceFromItsTopLeft) {
    const CornerCase& c = GetParam();
    EXPECT_EQ(AdsModule::GetCornerInfo(c.pixels, c.surface), c.text);
}

// Each number is divided by the surface's size in its own direction. For CentredHalf: 135/540 and
// 240/960 give 0.25, 270/540 and 480/960 give 0.5. For BottomStrip: 864/960 is 0.9 and 96/960 is
// 0.1. Whole numbers are written without a decimal point.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, CornerInfoTest,
    ::testing::Values(CornerCase{"WholeScreen", {0, 0, 540, 960}, {540, 960}, "0|0|1|1"},
                      CornerCase{
                          "CentredHalf", {135, 240, 270, 480}, {540, 960}, "0.25|0.25|0.5|0.5"},
                      CornerCase{"BottomStrip", {0, 864, 1080, 96}, {1080, 960}, "0|0.9|1|0.1"},
                      CornerCase{"Landscape", {96, 54, 480, 270}, {960, 540}, "0.1|0.1|0.5|0.5"}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(AdvertisingTest, APlacedAdvertWithoutARectangleIsLoggedAndNotShown) {
    client->Ads->ShowNative(nullptr, "");
    client->Ads->ShowFloat(nullptr, "");
    client->Ads->ShowBox(nullptr, "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[AdModule]:ShowNative Rect is NULL"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[AdModule]:ShowFloat Rect is NULL"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[AdModule]:ShowBox Rect is NULL"));
    // Counts cannot be negative, so a sum of 0 means that none of the three was requested.
    EXPECT_EQ(host->CountOf("showNativeAds") + host->CountOf("showFloatAds") +
                  host->CountOf("showBoxAds"),
              0);
}

TEST_F(AdvertisingTest, ATapWhileAVideoIsAnsweringStartsNoSecondVideo) {
    // Keeps the first video unanswered for half a second, so that the second tap falls inside it.
    host->Settings().answerSeconds = 0.5;
    int paid = 0;
    Utility::Ads_ShowVideo([&] { ++paid; });
    Utility::Ads_ShowVideo([&] { ++paid; });
    EXPECT_EQ(host->CountOf("showVideoAds"), 1);
    EXPECT_TRUE(client->Ads->IsVideoPlaying());
    Step(40);
    // The handler of the second tap is dropped, not kept for later: one answer pays once.
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(client->Ads->IsVideoPlaying());
    Utility::Ads_ShowVideo([&] { ++paid; });
    Step(40);
    EXPECT_EQ(paid, 2) << "the next video after the answer";
}

TEST_F(AdvertisingTest, AFailedVideoLetsTheNextOnePlay) {
    host->Settings().video = Host::Outcome::Fail;
    // Both handlers are empty, so the failure has to be dealt with without calling them. If the
    // playing flag stayed set, each later video would be turned away.
    client->Ads->ShowVideo("", {}, {});
    Step(2);
    EXPECT_FALSE(client->Ads->IsVideoPlaying());
}

struct WindowCase {
    const char* name;
    // JSON text of two pairs: first and last hidden day, both included, then the hour it starts
    // and the hour it ends.
    const char* setting;
    std::vector<int> hiddenDays;  // 0 = Sunday
    int fromHour;
    int toHour;  // not included
};

// Needs no client: the day and hour are passed in, and the recorder collects what the window logs.
class AdHideWindowTest : public ::testing::TestWithParam<WindowCase> {
protected:
    Engine::LogRecorder log;
};

TEST_P(AdHideWindowTest, HouseAdvertsAreHiddenOnlyInsideTheWindow) {
    const WindowCase& c = GetParam();
    const JRef<JArray> setting = JArray::Parse(c.setting);
    // Tries each hour of the week, 7 × 24 = 168 in all, so hours just outside the window are
    // checked as well as those inside.
    for (int day = 0; day < 7; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            const bool hiddenDay =
                std::find(c.hiddenDays.begin(), c.hiddenDays.end(), day) != c.hiddenDays.end();
            const bool hidden = hiddenDay && hour >= c.fromHour && hour < c.toHour;
            // A new object for each hour, so nothing that one call might remember can affect the
            // next.
            AdShowTime window;
            EXPECT_EQ(window.IsShow(setting, day, hour), !hidden) << "day " << day << " " << hour;
        }
    }
}

// In WrapsPastSunday the first day is greater than the last, so the range runs 5, 6, 0, 1. The
// last four settings cannot be read as a window; their empty day list means that the adverts are
// shown at each hour.
INSTANTIATE_TEST_SUITE_P(
    Windows, AdHideWindowTest,
    ::testing::Values(WindowCase{"Weekdays", "[[1,5],[9,18]]", {1, 2, 3, 4, 5}, 9, 18},
                      WindowCase{"WrapsPastSunday", "[[5,1],[0,24]]", {5, 6, 0, 1}, 0, 24},
                      WindowCase{"OneDay", "[[3,3],[0,24]]", {3}, 0, 24},
                      WindowCase{"SundayFirst", "[[0,2],[0,24]]", {0, 1, 2}, 0, 24},
                      WindowCase{"OnePair", "[[1,5]]", {}, 0, 0},
                      WindowCase{"NotNumbers", R"([["1",5],[9,18]])", {}, 0, 0},
                      WindowCase{"ShortPair", "[[1],[9,18]]", {}, 0, 0},
                      WindowCase{"NoSuchDay", "[[1,9],[0,24]]", {}, 0, 0}),
    [](const auto& named) { return std::string(named.param.name); });

// Declared with TEST_F, so it runs once and has no parameter; GetParam must not be called here.
TEST_F(AdHideWindowTest, ASettingThatIsNoWindowIsLoggedAndHidesNothing) {
    AdShowTime window;
    EXPECT_TRUE(window.IsShow(JArray::Parse("[[1,5]]"), 1, 10));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "AdHideTime [[1,5]]"));
    // A missing setting is allowed and hides nothing.
    EXPECT_TRUE(window.IsShow({}, 1, 10)) << "no setting";
}

TEST_F(AdvertisingTest, TheWindowIsCheckedAgainstTheLocalClock) {
    // The client's clock stands at Saturday 2026-03-14 09:30 at UTC+8.
    AdShowTime window;
    // Saturday is day 6 and 09:30 falls in hour 9, so [9,10] hides and [10,11] does not yet. At
    // UTC it would be 01:30, and this first check would fail.
    EXPECT_FALSE(window.IsShow(JArray::Parse("[[6,6],[9,10]]")));
    EXPECT_TRUE(window.IsShow(JArray::Parse("[[6,6],[10,11]]")));
    EXPECT_TRUE(window.IsShow(JArray::Parse("[[5,5],[0,24]]")));
}

}  // namespace
}  // namespace GameClient
