// The two extra-bottle offers on the packaged templates, over a built level: what they cost, what
// they refuse, what a video grants and that a level gets one extra bottle at most.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "client/modules/LevelModule.h"
#include "game/board/Bottle.h"
#include "host/HostSettings.h"
#include "screens/level/offers/AddBottleDialog.h"
#include "screens/level/offers/BuyBottleDialog.h"
#include "tests/screens/level/offers/OfferTestSupport.h"

namespace {

using Host::Outcome;
using UI::AddBottleDialog;
using UI::BuyBottleDialog;

// Drives the two extra-bottle dialogs by tapping their buttons by path, then compares the purse,
// the number of bottles on the board, the board's isGet flag and the dialog left on top with what
// was there before. OpenLevel comes before either opener, since it fills in levelScreen and board
// and clears isGet; a test that needs the flag set does so afterwards. The table-driven suites
// derive from this fixture and read one row each, so a further case is a further row. Answers to
// videos arrive only as frames pass, so a test runs AnswerVideo before it judges a grant.
class BottleOffers : public TestSupport::OfferFixture {
protected:
    void OpenAddBottle() {
        AddBottleDialog::Show(false);
        Step();
    }
    void OpenBuyBottle() {
        BuyBottleDialog::Show();
        Step();
    }
    // Lets the host's answer to a video arrive.
    void AnswerVideo() { Step(3); }
};

// Both coin buttons: the exact price sells, one coin less is refused with the dialog left open.
struct CoinCase {
    const char* name;
    // True goes through BuyBottleDialog and its useCoinBtn, false through AddBottleDialog and its
    // BtnBuyBottle.
    bool buyDuringPlay;
    // Coins in the purse before the tap. The price is 150, so the rows hold 150 and 149, the two
    // sides of the limit.
    int gold;
    bool sold;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of the raw bytes, so it has to stay in the namespace of the struct.
void PrintTo(const CoinCase& c, std::ostream* out) { *out << c.name; }

class BottleForCoins : public BottleOffers, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(BottleForCoins, ChargesTheExactPriceOrRefuses) {
    const CoinCase& c = GetParam();
    // No video: the offer before play shows its coin button.
    host->Settings().videoReady = false;
    OpenLevel();
    // Set once the level is open, so the purse holds exactly this amount when the offer is made.
    Purse().SetPlayerGold(c.gold);
    const int before = Bottles();
    Engine::Node* bottleButton = levelScreen->btnBottle->GetNode();
    // Switched on by hand, so that a sale has something to hide. Were the button already off, the
    // sold rows would pass without the sale touching it.
    bottleButton->SetActive(true);
    if (c.buyDuringPlay) {
        OpenBuyBottle();
        TapOnTop("Content/useCoinBtn");
    } else {
        OpenAddBottle();
        TapOnTop("Content/BtnBuyBottle");
    }
    Step();
    // The exact rows go from 150 to 0; the short rows keep their 149.
    EXPECT_EQ(Purse().PlayerGold(), c.sold ? c.gold - 150 : c.gold);
    EXPECT_EQ(Bottles(), before + (c.sold ? 1 : 0));
    EXPECT_EQ(board->isGet, c.sold);
    EXPECT_EQ(bottleButton->ActiveSelf(), !c.sold)
        << "the level screen's bottle button goes with the sale";
    EXPECT_EQ(LastTip(), Text(c.sold ? "UI_GAMEBOARD_ONADDBOTTLECLICK" : "ShopDiaLog_Tips"));
    // Either dialog counts, as the case decides which of the two was opened.
    const bool stillOpen = Top<AddBottleDialog>() || Top<BuyBottleDialog>();
    EXPECT_EQ(stillOpen, !c.sold) << "a refusal leaves the offer open, a sale closes it";
}

// The lambda makes the row's name the suffix of the test's name, so names must be unique within
// the suite and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Offers, BottleForCoins,
                         ::testing::Values(CoinCase{"BeforePlayExact", false, 150, true},
                                           CoinCase{"BeforePlayShort", false, 149, false},
                                           CoinCase{"DuringPlayExact", true, 150, true},
                                           CoinCase{"DuringPlayShort", true, 149, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Once a bottle was taken in this level, no button of either offer adds or charges anything; the
// offer before play still closes.
struct TakenCase {
    const char* name;
    bool beforePlay;
    // Decides which button the offer before play shows: its coin button needs false, its video
    // button true. Both rows during play use true.
    bool videoReady;
    const char* button;
};

void PrintTo(const TakenCase& c, std::ostream* out) { *out << c.name; }

class BottleAlreadyTaken : public BottleOffers, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(BottleAlreadyTaken, NothingIsAddedOrCharged) {
    const TakenCase& c = GetParam();
    host->Settings().videoReady = c.videoReady;
    OpenLevel();
    // Far above the price of 150, so a refusal cannot be put down to a short purse.
    Purse().SetPlayerGold(1000);
    // Must follow OpenLevel, which clears the flag.
    board->isGet = true;
    const int before = Bottles();
    if (c.beforePlay) {
        OpenAddBottle();
    } else {
        OpenBuyBottle();
    }
    TapOnTop(c.button);
    // Run for the coin rows as well; for the video rows it leaves time for a late grant to show up
    // in the counts below.
    AnswerVideo();
    EXPECT_EQ(Purse().PlayerGold(), 1000);
    EXPECT_EQ(Bottles(), before);
    EXPECT_TRUE(board->isGet);
    const bool open =
        c.beforePlay ? Top<AddBottleDialog>() != nullptr : Top<BuyBottleDialog>() != nullptr;
    // The offers differ here: the one during play stays open although its button did nothing.
    EXPECT_EQ(open, !c.beforePlay);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, BottleAlreadyTaken,
    ::testing::Values(TakenCase{"DuringPlayCoins", false, true, "Content/useCoinBtn"},
                      TakenCase{"DuringPlayVideo", false, true, "Content/adsBtn"},
                      TakenCase{"BeforePlayCoins", true, false, "Content/BtnBuyBottle"},
                      TakenCase{"BeforePlayVideo", true, true, "Content/BtnAddBottle"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BottleOffers, TwoVideosBeforeTheFirstAnswerStillAddOneBottle) {
    OpenLevel();
    const int before = Bottles();
    const int free = Purse().FreeCellNums();
    OpenBuyBottle();
    TapOnTop("Content/adsBtn");
    // Tapped again before AnswerVideo lets an answer in, so the offer cannot yet know that the
    // first video will pay.
    TapOnTop("Content/adsBtn");
    AnswerVideo();
    EXPECT_EQ(Bottles(), before + 1);
    // The free count falls once as well: with 2 free bottles before, 1 is left and not 0.
    EXPECT_EQ(Purse().FreeCellNums(), free - 1);
}

// The video button during play: only a video watched to the end grants, and spends a free bottle.
struct VideoCase {
    const char* name;
    Outcome outcome;
    bool granted;
};

void PrintTo(const VideoCase& c, std::ostream* out) { *out << c.name; }

class BottleForVideo : public BottleOffers, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(BottleForVideo, GrantsOnlyAWatchedVideo) {
    const VideoCase& c = GetParam();
    host->Settings().video = c.outcome;
    OpenLevel();
    // Enough to pay the price of 150, so an unchanged 500 shows that the video button did not fall
    // back on selling for coins.
    Purse().SetPlayerGold(500);
    const int before = Bottles();
    const int free = Purse().FreeCellNums();
    OpenBuyBottle();
    TapOnTop("Content/adsBtn");
    AnswerVideo();
    EXPECT_EQ(Bottles(), before + (c.granted ? 1 : 0));
    EXPECT_EQ(board->isGet, c.granted);
    EXPECT_EQ(Purse().FreeCellNums(), free - (c.granted ? 1 : 0));
    EXPECT_EQ(Purse().PlayerGold(), 500) << "a video never costs coins";
    // Anything but a grant leaves the offer up, so the player can try again or pay with coins.
    EXPECT_EQ(Top<BuyBottleDialog>() == nullptr, c.granted);
}

// In the last row the frames of AnswerVideo pass without any answer, and the state must be the
// same as after a cancelled or failed video.
INSTANTIATE_TEST_SUITE_P(Offers, BottleForVideo,
                         ::testing::Values(VideoCase{"Watched", Outcome::Succeed, true},
                                           VideoCase{"Cancelled", Outcome::Cancel, false},
                                           VideoCase{"Failed", Outcome::Fail, false},
                                           VideoCase{"NeverAnswered", Outcome::Never, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BottleOffers, VideoButtonOnlyWhenAVideoIsReady) {
    OpenLevel();
    // Changed with the level already open, which is enough for this dialog because it looks at the
    // host when it is shown.
    host->Settings().videoReady = false;
    OpenBuyBottle();
    EXPECT_FALSE(TopScreen()->Find("Content/adsBtn")->ActiveSelf());
    // The offer has to be closed first, so that the next call is a new showing and not a second
    // look at the open one.
    Menu().Back(false);
    host->Settings().videoReady = true;
    OpenBuyBottle();
    EXPECT_TRUE(TopScreen()->Find("Content/adsBtn")->ActiveSelf())
        << "decided again at every showing";
}

TEST_F(BottleOffers, BuyingDuringPlayStopsTheHintArrows) {
    OpenLevel();
    Purse().SetPlayerGold(150);
    // A lifted ball points the arrows at the bottles that take it.
    board->bottlesList.front()->OnPointerClick(Engine::PointerEventData{});
    int pointing = 0;
    for (const auto& bottle : board->bottlesList)
        pointing += bottle->ArrowLight->GetNode()->ActiveSelf() ? 1 : 0;
    // Guards the check after the sale: with no arrow lit beforehand, finding them all dark would
    // prove nothing.
    ASSERT_GT(pointing, 0);
    OpenBuyBottle();
    TapOnTop("Content/useCoinBtn");
    Step();
    // The list is read again after the sale, so the bottle just added is checked along with the
    // old ones.
    for (const auto& bottle : board->bottlesList) {
        ASSERT_TRUE(bottle->ArrowLight);
        EXPECT_FALSE(bottle->ArrowLight->GetNode()->ActiveSelf()) << bottle->GetNode()->Name();
    }
}

// Which offer the dialog before play makes is settled when the dialog is made.
struct ChoiceCase {
    const char* name;
    bool videoReady;
    int freeBottles;
    // True expects the video button alone, false the coin button alone; the two are never shown
    // together.
    bool free;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class BeforePlayChoice : public BottleOffers, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(BeforePlayChoice, OffersTheVideoOnlyWithAFreeBottleAndAVideo) {
    const ChoiceCase& c = GetParam();
    host->Settings().videoReady = c.videoReady;
    Purse().SetFreeCellNums(c.freeBottles);
    OpenLevel();
    OpenAddBottle();
    Engine::Node* dialog = TopScreen();
    EXPECT_EQ(dialog->Find("Content/BtnAddBottle")->ActiveSelf(), c.free);
    EXPECT_EQ(dialog->Find("Content/BtnBuyBottle")->ActiveSelf(), !c.free);
    // The price label is checked only where the coin button is on show.
    if (!c.free) {
        EXPECT_EQ(Top<AddBottleDialog>()->BottlePrice->GetText(), "150");
    }
    EXPECT_EQ(Top<AddBottleDialog>()->Title->GetText(),
              KPlugin::Localization::LocalizedUtil::T("GamePauseDialog_LevelInfo", {LEVEL}));
    EXPECT_EQ(Top<AddBottleDialog>()->TimesInfo->GetText(),
              KPlugin::Localization::LocalizedUtil::T("UI_ADDBOTTLEDIALOG_CONTENT_TIMESINFO",
                                                      {c.freeBottles}));
}

// The first row has both a video and a free bottle; the others take one of them away, and either
// loss is enough to turn the offer into a sale for coins.
INSTANTIATE_TEST_SUITE_P(Offers, BeforePlayChoice,
                         ::testing::Values(ChoiceCase{"VideoAndFreeBottle", true, 2, true},
                                           ChoiceCase{"NoVideo", false, 2, false},
                                           ChoiceCase{"NoFreeBottle", true, 0, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BottleOffers, FreeBottleIsSpentOnlyWhenItsVideoPays) {
    OpenLevel();
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Fail, Outcome::Succeed}) {
        SCOPED_TRACE(std::string(Host::OutcomeName(outcome)));
        host->Settings().video = outcome;
        // The three outcomes share one level, and a bottle once taken blocks the next, so each
        // turn starts with the flag cleared whatever the order of the outcomes.
        board->isGet = false;
        // Read anew on each turn, as an earlier one may have changed the purse and the board.
        const int free = Purse().FreeCellNums();
        const int before = Bottles();
        OpenAddBottle();
        TapOnTop("Content/BtnAddBottle");
        // The offer during play waits for a video to pay before it closes. This one goes on the
        // tap, so the outcome shows only in the purse and on the board.
        EXPECT_EQ(TopScreen()->GetComponent<AddBottleDialog>(), nullptr)
            << "closed before the video";
        AnswerVideo();
        const bool watched = outcome == Outcome::Succeed;
        EXPECT_EQ(Purse().FreeCellNums(), free - (watched ? 1 : 0));
        EXPECT_EQ(Bottles(), before + (watched ? 1 : 0));
        EXPECT_EQ(board->isGet, watched);
    }
}

TEST_F(BottleOffers, LevelClockStandsStillWhileTheOfferBeforePlayIsOpen) {
    OpenLevel();
    GameClient::LevelModule& level = *GameClient::Client::Ins()->Level;
    // Started by hand, so that a standing clock is the dialog's doing and not that of a level
    // which has not begun.
    level.IsLevelStart = true;
    OpenAddBottle();
    EXPECT_FALSE(level.ClockRuns());
    const float left = level.LeftOverTime;
    Advance(2);
    EXPECT_FLOAT_EQ(level.LeftOverTime, left);
    // Switched off first, so that finding it on after the tap shows that declining turned it on.
    levelScreen->btnBottle->GetNode()->SetActive(false);
    TapOnTop("Content/BtnPlay");
    Step();
    EXPECT_TRUE(level.ClockRuns());
    EXPECT_FALSE(board->isGet) << "declined";
    EXPECT_TRUE(levelScreen->btnBottle->GetNode()->ActiveSelf())
        << "the bottle stays on offer during play";
    EXPECT_EQ(Top<AddBottleDialog>(), nullptr);
}

}  // namespace
