// The lucky wheel over the home screen: which slot a turn lands on and where the wheel stops,
// the prize paid once, what is refused while it spins, the day's five turns, the free, VIP and
// video turns, the lights, and the multiplier bought in the upgrade dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/localization/LocalizedUtil.h"
#include "client/modules/LuckyTurnModule.h"
#include "client/modules/PlayerModule.h"
#include "screens/common/GameHold.h"
#include "screens/home/MainBoard.h"
#include "screens/home/wheel/LuckyTurnDialog.h"
#include "screens/home/wheel/LuckyTurnUpgradeDialog.h"
#include "screens/level/dialogs/GamePauseDialog.h"
#include "tests/screens/level/dialogs/LevelDialogFixture.h"

namespace UI {
namespace {

using GameClient::LuckyTurnModule;
using KPlugin::Localization::LocalizedUtil;

// Drives the wheel through taps and simulated time, then reads the dialog's public fields and the
// turn module's state. The module hangs on the client singleton, so a test may change its table,
// count or multiplier between taps while the dialog stays open.
class LuckyTurnDialogTest : public TestSupport::LevelDialogFixture {
protected:
    LuckyTurnModule& Wheel() { return *GameClient::Client::Ins()->LuckyTurn; }

    // Only `slot` can be drawn.
    void OnlySlot(int slot) {
        // The index counts from zero, so OnlySlot(3) leaves weight 1 on the fourth row and 0 on
        // the others. With one positive weight left the draw has a single possible result, and the
        // angle or prize can be checked exactly.
        for (std::size_t i = 0; i < Wheel().arrTurnData.size(); ++i)
            Wheel().arrTurnData[i].Probability = static_cast<int>(i) == slot ? 1 : 0;
    }

    // The wheel over the home screen, its pop-in done so that taps land.
    LuckyTurnDialog& OpenWheel() {
        // Throws where an ASSERT would be usual, because gtest's ASSERT macros return without a
        // value and do not compile in a function returning a reference. The exception fails the
        // test before a null dialog is used.
        LuckyTurnDialog::Show();
        Advance(0.4);
        LuckyTurnDialog* dialog = Top<LuckyTurnDialog>();
        if (!dialog) throw std::logic_error("the wheel did not open");
        return *dialog;
    }

    // Degrees around z. A slot takes 60 of them, so slot 1 rests at 60 and slot 3 at 180.
    float Rotation(const LuckyTurnDialog& dialog) { return dialog.goCircle->LocalEulerAngles().z; }

    // Taps the turn button and lets the spin run to its end.
    void SpinOnce() {
        // A spin is still running after 2 s and over after 4.5 s, so on return the prize is paid
        // and the next tap is accepted. Nothing here checks that the spin began; callers see that
        // from the turn count.
        TapOnTop("Panel/BtnAds");
        Advance(4.5);
    }
};

// The resting angles are compared without tolerance: slot 3 must end at exactly 3 x 60 = 180, and
// startAngle must keep that value for the next spin to leave from.
TEST_F(LuckyTurnDialogTest, TheWheelStopsExactlyOnTheDrawnSlotAndTheNextSpinStartsThere) {
    LuckyTurnDialog& dialog = OpenWheel();
    OnlySlot(3);
    TapOnTop("Panel/BtnAds");
    Advance(2);
    EXPECT_TRUE(dialog.IsSpinning());
    // A direct move from 0 to the resting angle would not pass 180, so a larger reading shows the
    // extra travel.
    EXPECT_GT(Rotation(dialog), 180) << "half way it has turned several times";
    Advance(2.5);
    EXPECT_FALSE(dialog.IsSpinning());
    EXPECT_EQ(Rotation(dialog), 180);
    EXPECT_EQ(dialog.startAngle, 180);

    // The second turn (paid by a video) sets off from slot 3 and lands on slot 1.
    OnlySlot(1);
    TapOnTop("Panel/BtnAds");
    // Three frames are enough for the video to answer and the spin to begin, yet too few to move
    // the wheel by more than a degree. A spin that began again from 0 would fail the check below.
    Step(3);
    ASSERT_TRUE(dialog.IsSpinning());
    EXPECT_NEAR(Rotation(dialog), 180, 1);
    Advance(4.5);
    EXPECT_EQ(Rotation(dialog), 60);
}

// 30 coins times 2.5 make 75. The multiplier serves one turn: it is back at 1 once the prize is
// paid.
TEST_F(LuckyTurnDialogTest, ThePrizeIsPaidOnceWhenTheWheelStopsTimesTheMultiplier) {
    OpenWheel();
    OnlySlot(0);  // 30 coins
    Wheel().UpgradeTimes = 2.5;
    const int gold = Game().PlayerGold();
    TapOnTop("Panel/BtnAds");
    Advance(2);
    EXPECT_EQ(Game().PlayerGold(), gold) << "nothing is paid before the wheel stops";
    Advance(2.5);
    EXPECT_EQ(Game().PlayerGold(), gold + 75);
    EXPECT_EQ(Wheel().UpgradeTimes, 1);
    // Five more seconds give a second payment time to show up. The tip list is compared whole for
    // the same reason, since a repeated payment would add a second entry.
    Advance(5);
    EXPECT_EQ(Game().PlayerGold(), gold + 75);
    EXPECT_EQ(tips,
              std::vector<std::string>{LocalizedUtil::T("AddDiamondDialog_OnUiShow", {75.0f})});
}

// The turn is counted when the spin starts and paid when it stops. Closing or turning again in
// between could lose a counted prize or count twice, so the three inputs must leave both the
// dialog and the count of 1 untouched.
TEST_F(LuckyTurnDialogTest, CloseBackKeyAndASecondTurnAreRefusedWhileTheWheelSpins) {
    LuckyTurnDialog& dialog = OpenWheel();
    OnlySlot(0);
    const int gold = Game().PlayerGold();
    TapOnTop("Panel/BtnAds");
    Step(2);
    TapOnTop("Panel/BtnClose");
    PressBack();
    TapOnTop("Panel/BtnAds");
    Step();
    EXPECT_EQ(Top<LuckyTurnDialog>(), &dialog);
    EXPECT_EQ(Wheel().TodayTurnTimes, 1);

    Advance(4.5);
    EXPECT_EQ(Game().PlayerGold(), gold + 30) << "the counted turn was paid, once";
    EXPECT_EQ(Wheel().TodayTurnTimes, 1);
    PressBack();
    EXPECT_NE(Top<MainBoard>(), nullptr) << "once stopped, the back key closes the wheel";
}

TEST_F(LuckyTurnDialogTest, AWheelTakenAwayByTheGameWhileSpinningStillPaysTheTurn) {
    OpenWheel();
    OnlySlot(0);
    const int gold = Game().PlayerGold();
    TapOnTop("Panel/BtnAds");
    Advance(1);
    // Back on the menu takes the dialog off directly, without the refusal that the back key meets
    // during a spin. The prize still owed has to be paid as the dialog goes, because the turn is
    // already counted.
    Menu().Back(false);
    Step();
    EXPECT_EQ(Top<LuckyTurnDialog>(), nullptr);
    EXPECT_EQ(Game().PlayerGold(), gold + 30);
    EXPECT_EQ(Wheel().TodayTurnTimes, 1);
}

TEST_F(LuckyTurnDialogTest, AfterTheFifthTurnOfTheDayTurnsAndUpgradesEndInATip) {
    OpenWheel();
    // Four turns used leave one, and as it is not the day's first it is paid by a video. It brings
    // the count to 5, which also puts out the notification mark.
    Wheel().TodayTurnTimes = 4;
    SpinOnce();
    EXPECT_EQ(Wheel().TodayTurnTimes, 5);
    EXPECT_FALSE(Wheel().Mark.IsNotify());
    // The fifth turn's prize may have left a tip of its own; the comparison at the end expects
    // just the two refusals, one for each tap.
    tips.clear();
    const int gold = Game().PlayerGold();
    TapOnTop("Panel/BtnAds");
    TapOnTop("Panel/BtnUpgrade");
    Advance(4.5);
    EXPECT_EQ(Game().PlayerGold(), gold);
    EXPECT_NE(Top<LuckyTurnDialog>(), nullptr) << "no upgrade dialog";
    const std::string noMore = LocalizedUtil::T("LuckyTurnDialog_BtnAds");
    EXPECT_EQ(tips, (std::vector<std::string>{noMore, noMore}));
}

TEST_F(LuckyTurnDialogTest, OnlyAFinishedVideoPaysForATurnAfterTheFirst) {
    struct Case {
        Host::Outcome video;
        // Turns counted after the tap. The count starts at 1, so 2 also means that the wheel
        // spins. The successful case has to come last, because the cases share one count and it
        // raises it.
        int turns;
    };
    LuckyTurnDialog& dialog = OpenWheel();
    Wheel().TodayTurnTimes = 1;
    for (const Case& c : {Case{Host::Outcome::Cancel, 1}, Case{Host::Outcome::Fail, 1},
                          Case{Host::Outcome::Succeed, 2}}) {
        SCOPED_TRACE(Host::OutcomeName(c.video));
        host->Settings().video = c.video;
        TapOnTop("Panel/BtnAds");
        Step(3);
        EXPECT_EQ(dialog.IsSpinning(), c.turns == 2);
        EXPECT_EQ(Wheel().TodayTurnTimes, c.turns);
        Advance(4.5);
    }
}

TEST_F(LuckyTurnDialogTest, ASecondTapWhileTheVideoAnswersCountsOnce) {
    OpenWheel();
    Wheel().TodayTurnTimes = 1;
    // The answer takes half a second and the second tap comes one frame after the first, while the
    // video is still pending. The 6 s that follow cover the wait and a whole spin, so a second
    // counted turn would show as 3.
    host->Settings().answerSeconds = 0.5;
    TapOnTop("Panel/BtnAds");
    Step();
    TapOnTop("Panel/BtnAds");
    Advance(6);
    EXPECT_EQ(Wheel().TodayTurnTimes, 2);
}

TEST_F(LuckyTurnDialogTest, OnlyTheSixSlotsOnTheWheelAreDrawnAndNoWeightKeepsTheTurn) {
    LuckyTurnDialog& dialog = OpenWheel();
    // A seventh row in the table has no place on the wheel, whatever its weight.
    Wheel().arrTurnData.push_back({7, GameClient::LuckyTurnItemType::Coin, 999, 1000});
    for (int draw = 0; draw < 200; ++draw) {
        const int slot = dialog.GetRandomValue();
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, 6);
    }

    // The seventh row keeps its weight of 1000. The answer must still be -1, so neither the total
    // nor the pick may take in rows beyond the sixth.
    for (std::size_t i = 0; i < 6; ++i) Wheel().arrTurnData[i].Probability = 0;
    EXPECT_EQ(dialog.GetRandomValue(), -1);
    TapOnTop("Panel/BtnAds");
    Step(3);
    EXPECT_FALSE(dialog.IsSpinning());
    EXPECT_EQ(Wheel().TodayTurnTimes, 0) << "the free turn is still there";
}

// The order of payment for a VIP is the VIP turn, the free turn, then videos. The first leaves the
// count at 0 and clears isVipTurn; the second raises it to 1, and the caption then shows 5 - 1 = 4
// turns left of 5.
TEST_F(LuckyTurnDialogTest, AVipsFirstTurnIsTheVipTurnAndIsNotCounted) {
    GameClient::Client::Ins()->Player->SetIsVip(true);
    LuckyTurnDialog& dialog = OpenWheel();
    EXPECT_TRUE(dialog.vipIcon->ActiveSelf());
    EXPECT_FALSE(dialog.adsIcon->ActiveSelf());
    EXPECT_FALSE(dialog.txtFreeTimes->GetNode()->ActiveSelf());
    SpinOnce();
    EXPECT_EQ(Wheel().TodayTurnTimes, 0);
    EXPECT_FALSE(Wheel().isVipTurn);
    // The day's free turn is still to come; after it, turns cost a video.
    EXPECT_FALSE(dialog.vipIcon->ActiveSelf());
    EXPECT_FALSE(dialog.adsIcon->ActiveSelf());
    SpinOnce();
    EXPECT_EQ(Wheel().TodayTurnTimes, 1);
    EXPECT_TRUE(dialog.adsIcon->ActiveSelf());
    EXPECT_EQ(dialog.txtFreeTimes->GetText(),
              LocalizedUtil::T("LuckyTurnDialog_RefreshInfo", {4, 5}));
}

TEST_F(LuckyTurnDialogTest, TheLightsBlinkEveryTenthOfASecondWhileSpinningAndSlowerOtherwise) {
    LuckyTurnDialog& dialog = OpenWheel();
    ASSERT_GE(dialog.goLight.size(), 2u);
    // Unscaled, as the spin: the wheel may stand over a screen that stopped the game's time.
    GameHold stopped{GameHold::Stops::Time};
    stopped.Take();
    // Counts how often the first light changes within the given frames, and checks in each frame
    // that its neighbour shows the opposite. At 60 frames a second, 120 frames hold about 4
    // changes at half a second each, or 20 at a tenth.
    auto blinksIn = [&](int frames) {
        int blinks = 0;
        bool lit = dialog.goLight[0]->ActiveSelf();
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            EXPECT_NE(dialog.goLight[0]->ActiveSelf(), dialog.goLight[1]->ActiveSelf());
            if (dialog.goLight[0]->ActiveSelf() != lit) ++blinks;
            lit = dialog.goLight[0]->ActiveSelf();
        }
        return blinks;
    };
    EXPECT_NEAR(blinksIn(120), 4, 1) << "two seconds idle";
    TapOnTop("Panel/BtnAds");
    Step(6);
    EXPECT_NEAR(blinksIn(120), 20, 2) << "two seconds spinning";
    stopped.Release();
}

class LuckyTurnUpgradeTest : public LuckyTurnDialogTest {};

// One step takes 2.5 to 3 and 200 coins to 50. The purchase closes the dialog, and the wheel
// underneath must already show the new multiplier.
TEST_F(LuckyTurnUpgradeTest, HalfAStepMoreForOneHundredFiftyCoinsUpToThree) {
    LuckyTurnDialog& wheel = OpenWheel();
    Wheel().UpgradeTimes = 2.5;
    Game().SetPlayerGold(200);
    TapOnTop("Panel/BtnUpgrade");
    Advance(0.4);
    LuckyTurnUpgradeDialog* upgrade = Top<LuckyTurnUpgradeDialog>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->txtBefore->GetText(), "2.5");
    EXPECT_EQ(upgrade->txtAfter->GetText(), "3");
    EXPECT_EQ(upgrade->txtCost->GetText(), "x150");
    TapOnTop("Panel/BtnOK");
    Step();
    EXPECT_EQ(Game().PlayerGold(), 50);
    EXPECT_EQ(Wheel().UpgradeTimes, 3);
    EXPECT_EQ(tips,
              std::vector<std::string>{LocalizedUtil::T("LuckyTurnUpgradeDialog_BtnOK2", {2.0f})});
    EXPECT_EQ(Top<LuckyTurnDialog>(), &wheel);
    EXPECT_EQ(wheel.txtUpgradeTimes->GetText(), "x3.0");
}

// Each case fails one condition alone: at 3 there is money enough but no step left, and at 1 there
// is a step but 149 coins against a price of 150. Coins and multiplier must both stay as they
// were.
TEST_F(LuckyTurnUpgradeTest, AtThreeOrOneCoinShortNothingIsBought) {
    struct Case {
        float multiplier;
        int gold;
        const char* tip;
    };
    OpenWheel();
    for (const Case& c : {Case{3, 500, "LuckyTurnUpgradeDialog_BtnOK1"},
                          Case{1, 149, "BuyPronDialog_CoinNotEnough"}}) {
        SCOPED_TRACE(c.tip);
        Wheel().UpgradeTimes = c.multiplier;
        Game().SetPlayerGold(c.gold);
        tips.clear();
        LuckyTurnUpgradeDialog::Show();
        Advance(0.4);
        TapOnTop("Panel/BtnOK");
        Step();
        EXPECT_EQ(Game().PlayerGold(), c.gold);
        EXPECT_EQ(Wheel().UpgradeTimes, c.multiplier);
        EXPECT_EQ(tips, std::vector<std::string>{LocalizedUtil::T(c.tip)});
        ASSERT_NE(Top<LuckyTurnUpgradeDialog>(), nullptr) << "the dialog stays open";
        // The refused purchase leaves the dialog open, so it is closed here for the next case to
        // start from the wheel again.
        TapOnTop("Panel/BtnClose");
        Step();
    }
}

class WheelEntries : public TestSupport::LevelDialogFixture {};

TEST_F(WheelEntries, TheHomeScreenAndTheLevelsPauseAndWinDialogsOpenTheWheel) {
    TapOnTop("Main/Left/BtnTurn");
    Step();
    EXPECT_NE(Top<LuckyTurnDialog>(), nullptr) << "from the home screen";
    Menu().Back(false);

    PlayAlmostSolved(3);
    GamePauseDialog::Show();
    Advance(0.5);
    TapOnTop("Panel/BtnDailyDraw");
    Step();
    EXPECT_NE(Top<LuckyTurnDialog>(), nullptr) << "from the pause dialog";
    // The first call takes the wheel away and the second the pause dialog, which leaves the level
    // in play for the win that follows.
    Menu().Back(false);
    Menu().Back(false);

    Win(80);
    Advance(1);
    TapOnTop("Panel/BtnTurn");
    Step();
    EXPECT_NE(Top<LuckyTurnDialog>(), nullptr) << "from the win dialog";
}

}  // namespace
}  // namespace UI
