// The daily sign-in over the home screen (its opening by itself is in MainBoardEntriesTest): the
// streak's ticks and today's highlight, the buttons coming up after 1.5 s of unscaled time, and
// today's coins paid plainly or doubled by a video, once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "client/modules/DailySignModule.h"
#include "client/modules/GameModule.h"
#include "screens/common/GameHold.h"
#include "screens/home/MainBoard.h"
#include "screens/home/sign/DailySignDialog.h"
#include "tests/screens/home/support/HomeScreenFixture.h"

namespace UI {
namespace {

using GameClient::DailyStatus;

// Prepares a sign-in history, opens the home screen and reads the state of the dialog that comes
// up. The history and the due flag must be in place before the menu opens, because that is when
// the dialog decides whether to show itself. Time is then run past the delay before a button is
// tapped. Signing, plainly or by video, adds the coins, counts the day and hides both buttons,
// which is how the tests tell that a day is used up.
constexpr std::int64_t DAY = GameClient::DailySignModule::ONE_DAY_SECONDS;

class DailySignDialogTest : public TestSupport::HomeScreenFixture {
protected:
    // A streak of `days` collected, the last one `daysAgo` days before now; then the home
    // screen, which opens the sign-in by itself when one is due.
    void Streak(int days, int daysAgo) {
        // Dates the last sign-in back from the test's starting time: Streak(3, 1) saves a DayNum
        // of 3 signed one DAY before the start.
        const std::int64_t now = TestSupport::START_UNIX_SECONDS;
        data.Folder().Write("SaveData", R"({"ModDailySign": {"LastSignTime": )" +
                                            std::to_string(now - daysAgo * DAY) +
                                            R"(, "DayNum": )" + std::to_string(days) + "}}");
        signInDue = true;
        OpenMenu();
    }

    // A first start: nothing collected yet.
    void FirstStart() {
        // No save data is written, so the count starts from nothing and the first signing makes it
        // 1.
        signInDue = true;
        OpenMenu();
    }

    // Returns a reference, so it cannot use ASSERT; throwing ends the test with a failure instead
    // of going on with a null dialog.
    DailySignDialog& Dialog() {
        DailySignDialog* dialog = Top<DailySignDialog>();
        if (!dialog) throw std::logic_error("the sign-in is not on top");
        return *dialog;
    }

    static bool Ticked(const SignItem& cell) { return cell.goSigned->ActiveSelf(); }
    static bool Highlighted(const SignItem& cell) { return cell.imgToday->GetNode()->ActiveSelf(); }
    // True when both buttons are up; one alone counts as not shown. It throws if the dialog is not
    // on top.
    bool ButtonsShown() {
        DailySignDialog& dialog = Dialog();
        return dialog.btnSign->GetNode()->ActiveSelf() && dialog.btnADS->GetNode()->ActiveSelf();
    }
};

TEST_F(DailySignDialogTest, AlreadySignedTodayNoDialogOpensByItselfAndTheButtonOpensItDone) {
    // The due flag is left alone, and the fixture then starts with today already signed: one day
    // ticked, none highlighted and the note in place of the buttons.
    OpenMenu();
    ASSERT_NE(Top<MainBoard>(), nullptr);
    EXPECT_FALSE(Shown("Main/Left/BtnSign/Dot/RedDot"));
    TapOnTop("Main/Left/BtnSign");
    Step();
    DailySignDialog& dialog = Dialog();
    EXPECT_FALSE(ButtonsShown());
    EXPECT_TRUE(dialog.goSigntip->ActiveSelf());
    for (const auto& cell : dialog.SignItems) EXPECT_FALSE(Highlighted(*cell));
    EXPECT_TRUE(Ticked(*dialog.SignItems[0]));
    EXPECT_FALSE(Ticked(*dialog.SignItems[1]));
}

TEST_F(DailySignDialogTest, DayThreeTicksTheFirstThreeHighlightsTheFourthAndSigningTicksIt) {
    Streak(3, 1);
    DailySignDialog& dialog = Dialog();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        // Days count from 1 and the cells from 0, so today's fourth day is cell 3.
        const SignItem& cell = *dialog.SignItems[day - 1];
        EXPECT_EQ(Ticked(cell), day <= 3);
        EXPECT_EQ(Highlighted(cell), day == 4);
        EXPECT_EQ(cell.txtCount->GetText(), "+" + std::to_string(cell.Data.data.Count));
    }
    // The fourth day's coins, which the purse must gain in full further down.
    EXPECT_EQ(dialog.todayReward, 120);
    Advance(1.6);
    ASSERT_TRUE(ButtonsShown());
    const int gold = Game().Game->PlayerGold();
    TapOnTop("Panel/BtnSign");
    Step();
    // One tap pays the coins and turns today's cell from highlighted to ticked.
    EXPECT_EQ(Game().Game->PlayerGold(), gold + 120);
    EXPECT_TRUE(Ticked(*dialog.SignItems[3]));
    EXPECT_FALSE(Highlighted(*dialog.SignItems[3]));
    EXPECT_FALSE(ButtonsShown());
    EXPECT_TRUE(dialog.goSigntip->ActiveSelf());
    EXPECT_EQ(Top<DailySignDialog>(), &dialog) << "the dialog stays open after signing";
    EXPECT_EQ(Game().Sign->Status(), DailyStatus::AlreadyGet);

    // Shown looks under the top group, so the dialog must close before the home screen's red dot
    // can be found.
    TapOnTop("Panel/BtnClose");
    Step();
    EXPECT_FALSE(Shown("Main/Left/BtnSign/Dot/RedDot")) << "the dot follows the mark";
}

// Days since the last sign-in: yesterday's, and one after a missed day.
class SignInButtons : public DailySignDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignInButtons, ComeUpAfterOneAndAHalfSecondsAlsoWithTheGameTimeStopped) {
    Streak(2, GetParam());
    // Stops the game's time, so the buttons can come up only if their delay runs on unscaled time.
    GameHold stopped{GameHold::Stops::Time};
    stopped.Take();
    EXPECT_FALSE(ButtonsShown());
    EXPECT_FALSE(Dialog().goSigntip->ActiveSelf()) << "not the note either";
    Step(85);  // 1.42 s
    EXPECT_FALSE(ButtonsShown());
    // 85 + 10 steps at 60 a second make 1.58 s, just past the 1.5 s delay.
    Step(10);
    EXPECT_TRUE(ButtonsShown());
    // The hold was taken by hand and is given back the same way, so time does not stay stopped.
    stopped.Release();
}

INSTANTIATE_TEST_SUITE_P(DaysSinceTheLast, SignInButtons, ::testing::Values(1, 3));

TEST_F(DailySignDialogTest, OnlyAFinishedVideoSignsAndItDoublesTheCoins) {
    struct Case {
        Host::Outcome video;
        int coins;
    };
    FirstStart();
    Advance(1.6);
    const int gold = Game().Game->PlayerGold();
    // The cancelled video comes first because a finished one uses up the day. It adds nothing and
    // leaves the buttons up, so the second round can tap again and compare with the same starting
    // gold.
    for (const Case& c : {Case{Host::Outcome::Cancel, 0}, Case{Host::Outcome::Succeed, 100}}) {
        SCOPED_TRACE(Host::OutcomeName(c.video));
        host->Settings().video = c.video;
        TapOnTop("Panel/BtnAds");
        Advance(0.2);
        EXPECT_EQ(Game().Game->PlayerGold(), gold + c.coins);
        // The buttons stay exactly when nothing was paid.
        EXPECT_EQ(ButtonsShown(), c.coins == 0);
    }
    EXPECT_EQ(Game().Sign->DayNum, 1);
}

TEST_F(DailySignDialogTest, ASecondTapWhileTheVideoAnswersSignsOnce) {
    FirstStart();
    Advance(1.6);
    // Half a second of waiting leaves room for the second tap, made one frame after the first, to
    // land before the answer.
    host->Settings().answerSeconds = 0.5;
    const int gold = Game().Game->PlayerGold();
    TapOnTop("Panel/BtnAds");
    Step();
    TapOnTop("Panel/BtnAds");
    // Long enough for two answers of 0.5 s, so a second payment would show up as 200 coins and not
    // 100.
    Advance(1.5);
    EXPECT_EQ(Game().Game->PlayerGold(), gold + 100);
    EXPECT_EQ(Game().Sign->DayNum, 1);
}

}  // namespace
}  // namespace UI
