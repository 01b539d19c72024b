// The win dialog as the puzzle core opens it: the stars of the moment of winning, the chest bar
// and its chest, the chest's video and its reward, and the ways on from the dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/localization/LocalizedUtil.h"
#include "engine/tween/Tweens.h"
#include "screens/home/MainBoard.h"
#include "screens/level/dialogs/GameRewardDialog.h"
#include "screens/level/dialogs/GameWinDialog.h"
#include "screens/level/offers/AddBottleDialog.h"
#include "tests/screens/level/dialogs/LevelDialogFixture.h"

namespace UI {
namespace {

// Takes a won level's dialog through simulated time and taps, then checks both what it shows and
// what the game and level modules have stored. Most tests get there through the fixture's WinLevel
// or Win, which play the winning move and wait for the dialog. ShowWithProgress closes that first
// dialog, sets the chest numbers and opens it again. The modules carry over from one case of a
// loop to the next, so a case sets its own starting values and closes what it opened before the
// next begins.
class GameWinDialogTest : public TestSupport::LevelDialogFixture {
protected:
    // Counts the stars visible now, not the stars earned. The win dialog must be the top screen,
    // since the result of Top is used without a check.
    int StarsShown() {
        int shown = 0;
        for (const auto& star : Top<GameWinDialog>()->StarScales)
            shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }

    // Opens the dialog over a won level with the chest at `stored` and the win's `added`.
    GameWinDialog& ShowWithProgress(int stored, int added) {
        // The win opens a dialog with whatever progress the module holds, so that one is closed
        // before the numbers are set and the dialog is shown afresh.
        WinLevel(4);
        Menu().Back(false);
        Game().SetProGressBarNum(stored);
        Game().SetAddProgressNum(added);
        GameWinDialog::Show();
        // A single frame: the caller still finds the bar at the stored value, before it has
        // counted up.
        Step();
        return *Top<GameWinDialog>();
    }
};

TEST_F(GameWinDialogTest, ShowsTheStarsOfTheMomentOfWinningOneEveryHalfSecond) {
    struct Case {
        float timeLeft;
        int stars;
    };
    // The winning bottle's time bonus and the seconds the dialog takes to count the stars out must
    // not change them after they were counted.
    int level = 4;
    // One clock value for each star count from 3 to 0. The exact limits between them are not
    // tested here.
    for (const Case& c : {Case{80, 3}, Case{60, 2}, Case{40, 1}, Case{10, 0}}) {
        SCOPED_TRACE(c.timeLeft);
        // A level of its own each time: a level's stars never go down.
        PlayAlmostSolved(++level);
        Win(c.timeLeft);
        EXPECT_EQ(StarsShown(), 0);
        for (int star = 1; star <= 3; ++star) {
            Advance(0.5);
            // With 60 s left the expected counts are 1, 2 and 2: the third half second must add
            // nothing.
            EXPECT_EQ(StarsShown(), std::min(star, c.stars)) << "after " << star * 0.5 << " s";
        }
        // A longer wait catches a star that turns up after the three half seconds.
        Advance(2);
        EXPECT_EQ(StarsShown(), c.stars);
        // The tolerance of 1 s covers the frames played between setting the clock and the win
        // itself.
        EXPECT_NEAR(Levels().LeftOverTime, c.timeLeft, 1) << "the clock ran on after the win";
        EXPECT_EQ(Levels().dicLevelInfo.at(level).StarsCount, c.stars);
        Menu().Back(false);
    }
}

TEST_F(GameWinDialogTest, TheBarCountsUpToTheStoredProgressAndTheChestOpensOnlyOnceFull) {
    struct Case {
        int stored, added, shown;
        bool full;
    };
    // 95 + 12 would be 107 and is capped at 100, 88 + 12 fills the bar exactly, and 30 + 12 stops
    // at 42.
    for (const Case& c :
         {Case{95, 12, 100, true}, Case{88, 12, 100, true}, Case{30, 12, 42, false}}) {
        SCOPED_TRACE(c.stored);
        GameWinDialog& dialog = ShowWithProgress(c.stored, c.added);
        EXPECT_EQ(dialog.progressBar->GetText(), std::to_string(c.stored) + "%");
        Advance(0.5);
        EXPECT_FALSE(dialog.ImgBox->Interactable()) << "the chest opened before the bar filled";
        // 1.1 s after opening, the count is over and the final state can be read.
        Advance(0.6);
        EXPECT_EQ(dialog.progressBar->GetText(), std::to_string(c.shown) + "%");
        // The text is a percentage but the fill is a fraction: 42 is shown as "42%" and filled to
        // 0.42.
        EXPECT_FLOAT_EQ(dialog.box->FillAmount(), c.shown / 100.0f);
        EXPECT_EQ(Game().ProGressBarNum(), c.shown);
        EXPECT_EQ(dialog.IsFull, c.full);
        EXPECT_EQ(dialog.tips->ActiveSelf(), c.full);
        EXPECT_EQ(dialog.ImgBox->Interactable(), c.full);
        Menu().Back(false);
    }
}

TEST_F(GameWinDialogTest, TheFullChestsEndlessPulseEndsWithTheDialog) {
    GameWinDialog& dialog = ShowWithProgress(100, 5);
    // The node is fetched while the dialog is up, because Top no longer finds the dialog once it
    // is closed.
    Engine::Node* marker = dialog.tips.Get();
    Advance(3);
    Menu().Back(false);
    Step();
    // KillTweensOf returns how many tweens it ended, so 0 means that none was left on the marker.
    EXPECT_EQ(Engine::Tweens::KillTweensOf(marker), 0) << "a tween outlived its dialog";
}

TEST_F(GameWinDialogTest, AWatchedChestVideoGivesCoinsOnTheRewardCardAndGoesOnToTheNextLevel) {
    ShowWithProgress(100, 5);
    Advance(1.1);
    // Read after the win, so that only the coins from the chest count in the difference.
    const int gold = Game().PlayerGold();
    TapOnTop("Panel/ImgBox");
    Advance(0.1);
    GameRewardDialog* reward = Top<GameRewardDialog>();
    ASSERT_NE(reward, nullptr) << "no reward card";
    // The test knows only the range, 30 to 80, so the exact amount is taken from the card and
    // compared with the purse and the text.
    const int coins = reward->curUnLokcItem.number;
    EXPECT_GE(coins, 30);
    EXPECT_LE(coins, 80);
    // The coins are already in the purse here, before the card is confirmed.
    EXPECT_EQ(Game().PlayerGold(), gold + coins);
    EXPECT_EQ(reward->coinText->GetText(), std::to_string(coins));
    EXPECT_EQ(Game().ProGressBarNum(), 0);

    Advance(1);
    TapOnTop("Panel/ConfirmBtn");
    Step();
    EXPECT_EQ(Levels().NowLevel(), 5);
    EXPECT_NE(TopScreen(), nullptr);
    EXPECT_EQ(Top<GameWinDialog>(), nullptr);
    EXPECT_EQ(Top<GameRewardDialog>(), nullptr);
}

TEST_F(GameWinDialogTest, AChestVideoNotWatchedEmptiesTheBarAndGivesNothing) {
    for (Host::Outcome outcome : {Host::Outcome::Fail, Host::Outcome::Cancel}) {
        SCOPED_TRACE(Host::OutcomeName(outcome));
        // Set before the tap, since the tap on the chest is what asks the host for the video.
        host->Settings().video = outcome;
        GameWinDialog& dialog = ShowWithProgress(100, 5);
        Advance(1.1);
        const int gold = Game().PlayerGold();
        TapOnTop("Panel/ImgBox");
        Advance(0.1);
        // Compares addresses: the very dialog that was opened must still be on top.
        EXPECT_EQ(Top<GameWinDialog>(), &dialog) << "a reward card opened";
        EXPECT_EQ(Game().PlayerGold(), gold);
        EXPECT_EQ(Game().ProGressBarNum(), 0);
        EXPECT_EQ(dialog.progressBar->GetText(), "0%");
        EXPECT_FALSE(dialog.IsFull);
        Step();
        EXPECT_FALSE(dialog.ImgBox->Interactable()) << "the spent chest still starts videos";
        Menu().Back(false);
    }
}

TEST_F(GameWinDialogTest, NextAndReplayGoToTheTutorialCheckOrTheExtraBottleOffer) {
    struct Case {
        const char* name;
        const char* button;
        int wonLevel, freeBottles;
        int levelAfter;
        bool offer;
    };
    // Next goes to the won level plus one, replay keeps the level. Level 5 brings the offer only
    // with a free bottle in hand; level 2 brings none even with one.
    const Case cases[] = {
        {"next to level 2", "Panel/BtnNext", 1, 1, 2, false},
        {"next to level 5 without free bottles", "Panel/BtnNext", 4, 0, 5, false},
        {"next to level 5 with a free bottle", "Panel/BtnNext", 4, 1, 5, true},
        {"replay of level 2 with a free bottle", "Panel/BtnRestart", 2, 1, 2, false},
        {"replay of level 5 with a free bottle", "Panel/BtnRestart", 5, 1, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set to the level about to start in each case, so it cannot be what makes one case differ
        // from another.
        Config().back_rune_unlock = c.levelAfter;
        WinLevel(c.wonLevel);
        Game().SetFreeCellNums(c.freeBottles);
        // Counted from here: the level screen installs the real tutorial when it is shown.
        int guides = 0;
        manager->Link.Guide.ShowGuideDialog = [&guides](Game::GuideType) { ++guides; };
        TapOnTop(c.button);
        Step();

        EXPECT_EQ(Top<GameWinDialog>(), nullptr) << "the dialog stayed";
        EXPECT_EQ(Levels().NowLevel(), c.levelAfter);
        // The clock must be full again; 0.05 s leaves room for the few frames since the new board
        // was built.
        EXPECT_NEAR(Levels().LeftOverTime, GameClient::LevelModule::LEVEL_TIME, 0.05);
        // Exactly one of the two follows: either the offer opens or the tutorial check is made
        // once.
        EXPECT_EQ(guides, c.offer ? 0 : 1);
        EXPECT_EQ(Top<AddBottleDialog>() != nullptr, c.offer);
        // The offer holds the clock while it is up.
        if (c.offer) Menu().Back(false);
        EXPECT_TRUE(Levels().ClockRuns()) << "the new board's clock does not run";
    }
}

TEST_F(GameWinDialogTest, NextAfterTheLastLevelSaysEveryLevelIsDoneAndPlaysItAgain) {
    const std::string done = KPlugin::Localization::LocalizedUtil::T("UI_GAMEBOARD_ALLLEVELSDONE");
    // A key without a text comes back unchanged, and the counts below would then look for the key
    // instead of the sentence.
    ASSERT_NE(done, "UI_GAMEBOARD_ALLLEVELSDONE") << "the text is in no dictionary";
    WinLevel(4);
    TapOnTop("Panel/BtnNext");
    Step();
    EXPECT_EQ(std::count(tips.begin(), tips.end(), done), 0) << "level 4 is not the last";
    // Closed so that the next win is played on the level screen itself.
    if (Top<AddBottleDialog>()) Menu().Back(false);

    // The levels are sorted by number, so the last entry is the highest. WinLevel swaps that
    // level's board for the nearly solved one but keeps its number.
    const int last = Levels().dicLevelDatas.rbegin()->first;
    WinLevel(last);
    TapOnTop("Panel/BtnNext");
    Step();
    EXPECT_EQ(Levels().NowLevel(), last);
    // The tips pile up over the whole test, so 1 here means that only the last level's win gave
    // this tip.
    EXPECT_EQ(std::count(tips.begin(), tips.end(), done), 1);
}

TEST_F(GameWinDialogTest, HomeReturnsToTheHomeScreen) {
    WinLevel(3);
    TapOnTop("Panel/BtnHome");
    Step();
    EXPECT_NE(Top<MainBoard>(), nullptr);
}

}  // namespace
}  // namespace UI
