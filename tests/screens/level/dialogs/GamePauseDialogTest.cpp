// The pause dialog over a level in play: the clock stands while it is open, replay and home leave
// the board, the switches reach the sound and the vibration, and a tried wallpaper closes the
// dialog only while it is still the screen on top.
#include <gtest/gtest.h>

#include "client/localization/LocalizedUtil.h"
#include "client/modules/ShopModule.h"
#include "foundation/time/SUtility.h"
#include "screens/home/MainBoard.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/level/dialogs/GamePauseDialog.h"
#include "screens/level/dialogs/GameRewardDialog.h"
#include "screens/level/offers/AddBottleDialog.h"
#include "tests/screens/level/dialogs/LevelDialogFixture.h"

namespace UI {
namespace {

// Pause supplies the starting point for the tests here: a level in play with the dialog on top.
// The tests then tap controls by node path, so a renamed or moved node in the dialog breaks them
// even when its behaviour is unchanged.
class GamePauseDialogTest : public TestSupport::LevelDialogFixture {
protected:
    // Throws rather than using a fatal gtest assertion, because those need a function returning
    // void and this one returns a reference. The reference is to the dialog of this showing, so
    // take a new one after each call.
    GamePauseDialog& Pause(int level) {
        PlayAlmostSolved(level);
        GamePauseDialog::Show();
        Step();
        GamePauseDialog* dialog = Top<GamePauseDialog>();
        if (!dialog) throw std::logic_error("the pause dialog did not open");
        return *dialog;
    }
};

TEST_F(GamePauseDialogTest, TheClockStandsWhileTheDialogIsOpenAndRunsOnAfterContinue) {
    Pause(4);
    // Set once the dialog is open, so time spent starting the level does not count. Three seconds
    // then pass and the value must still be exactly 60.
    Levels().LeftOverTime = 60;
    Advance(3);
    EXPECT_FLOAT_EQ(Levels().LeftOverTime, 60);
    TapOnTop("Panel/BtnContinue");
    Step();
    EXPECT_EQ(Top<GamePauseDialog>(), nullptr);
    Advance(2);
    // 60 less the 2 seconds advanced gives 58. The tolerance leaves room for the Step that runs
    // between the tap and the Advance.
    EXPECT_NEAR(Levels().LeftOverTime, 58, 0.05);
}

TEST_F(GamePauseDialogTest, ReplayRestartsTheBoardThenChecksTheTutorialOrOffersABottle) {
    struct Case {
        int level, freeBottles;
        bool offer;
    };
    // The cases separate the two conditions for the offer: level 2 with a free bottle gives none,
    // level 5 without one gives none, and level 5 with one does.
    for (const Case& c : {Case{2, 1, false}, Case{5, 0, false}, Case{5, 1, true}}) {
        SCOPED_TRACE(c.level * 10 + c.freeBottles);
        Config().back_rune_unlock = c.level;
        Pause(c.level);
        Game().SetFreeCellNums(c.freeBottles);
        // A part-used clock, so that finding LEVEL_TIME after the tap shows that replay refilled
        // it.
        Levels().LeftOverTime = 30;
        // Counted from here: the level screen installs the real tutorial when it is shown.
        int guides = 0;
        manager->Link.Guide.ShowGuideDialog = [&guides](Game::GuideType) { ++guides; };
        TapOnTop("Panel/BtnRePlay");
        Step();
        EXPECT_EQ(Top<GamePauseDialog>(), nullptr);
        EXPECT_EQ(Levels().NowLevel(), c.level);
        EXPECT_NEAR(Levels().LeftOverTime, GameClient::LevelModule::LEVEL_TIME, 0.05);
        // Tutorial check and bottle offer exclude each other: the guide is asked for once when
        // there is no offer and not at all when there is one.
        EXPECT_EQ(guides, c.offer ? 0 : 1);
        EXPECT_EQ(Top<AddBottleDialog>() != nullptr, c.offer);
        // The offer holds the clock while it is up.
        if (c.offer) Menu().Back(false);
        EXPECT_TRUE(Levels().ClockRuns());
    }
}

TEST_F(GamePauseDialogTest, HomeReturnsToTheHomeScreen) {
    Pause(3);
    TapOnTop("Panel/BtnHome");
    Step();
    EXPECT_NE(Top<MainBoard>(), nullptr);
}

TEST_F(GamePauseDialogTest, TheMusicSwitchSetsBothVolumesAndIsRememberedOnTheNextShowing) {
    AudioManager& audio = *AudioManager::Ins();
    GamePauseDialog& dialog = Pause(3);
    // The tap flips the switch, so the checks for silence below mean something only if it starts
    // on.
    ASSERT_TRUE(dialog.togMusic->IsOn());
    TapOnTop("Panel/TogMusic");
    EXPECT_EQ(audio.MusicPlayer->Vol(), 0);
    EXPECT_EQ(audio.SfxPlayer->Vol(), 0);
    EXPECT_TRUE(dialog.goMusicOff->ActiveSelf());
    EXPECT_FALSE(dialog.goMusicOn->ActiveSelf());
    Menu().Back(false);

    // Starts another level and opens the dialog again after the first was closed, so the off state
    // must come from what was remembered, not from the earlier showing.
    GamePauseDialog& again = Pause(3);
    EXPECT_FALSE(again.togMusic->IsOn());
    EXPECT_TRUE(again.goMusicOff->ActiveSelf());

    // Despite its name, this switch drives vibration. The sound effects volume belongs to
    // TogMusic, as the checks above show.
    TapOnTop("Panel/TogSound");
    EXPECT_FALSE(Game::GameManager::IsVibrate());
    EXPECT_TRUE(again.goSoundOff->ActiveSelf());
}

TEST_F(GamePauseDialogTest, CoinsForAVideoOnlyOnceTheCoolDownHasRunOut) {
    using KPlugin::Localization::LocalizedUtil;
    struct Case {
        float coolDown;
        int coins;
        std::string tip;
    };
    // With 30 left on the cool-down, the tap pays nothing and shows a tip. At 0 it pays 100 coins
    // and puts the cool-down back to about 120.
    const Case cases[] = {
        {30, 0, LocalizedUtil::T("UI_MAINBOARD_BTNADDDIAMOND")},
        {0, 100, LocalizedUtil::T("AddDiamondDialog_OnUiShow", {100})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coolDown);
        GamePauseDialog& dialog = Pause(3);
        Game().AdsColdTime = c.coolDown;
        const int gold = Game().PlayerGold();
        // Tips from opening the level or dialog are dropped, so the comparison below proves that
        // this tap gave exactly one.
        tips.clear();
        TapOnTop("Panel/BtnADs");
        Advance(0.1);
        EXPECT_EQ(Game().PlayerGold(), gold + c.coins);
        EXPECT_EQ(tips, std::vector<std::string>{c.tip});
        if (c.coins > 0) {
            EXPECT_NEAR(Game().AdsColdTime, 120, 1);
        }
        // The label is compared with the current cool-down, not a fixed text, so the same check
        // serves both the refused and the paid case.
        EXPECT_EQ(dialog.ColdTime->GetText(), SUtility::Kit_NumToTime(Game().AdsColdTime));
        Menu().Back(false);
    }
}

TEST_F(GamePauseDialogTest, EveryStyleOwnedHidesTheTryPicture) {
    // These lists hold the ids of styles the player lacks. With all three empty there is nothing
    // left to try.
    Game().listwallpaperdonthaveInfos.clear();
    Game().listBuretDontHaveInfos.clear();
    Game().listBallDontHaveInfos.clear();
    GamePauseDialog& dialog = Pause(3);
    EXPECT_FALSE(dialog.trySkin->trySkinIMG->GetNode()->ActiveSelf());
    EXPECT_TRUE(dialog.trySkin->allWallpaperUnlock->ActiveSelf());
}

TEST_F(GamePauseDialogTest, WithOnlyBallsLeftTheTryIsAlwaysABall) {
    Game().listwallpaperdonthaveInfos.clear();
    Game().listBuretDontHaveInfos.clear();
    Game().listBallDontHaveInfos = {4, 6};
    // The offer may differ between showings, so eight rounds give a wrong kind several chances to
    // appear. Either ball id, 4 or 6, is accepted.
    for (int showing = 0; showing < 8; ++showing) {
        GamePauseDialog& dialog = Pause(3);
        EXPECT_EQ(dialog.trySkin->seed, SkinTryOffer::Ball);
        const std::string sprite = dialog.trySkin->trySkinIMG->SpriteName();
        EXPECT_TRUE(sprite == "Style4_Try_Ball" || sprite == "Style6_Try_Ball") << sprite;
        Menu().Back(false);
    }
}

TEST_F(GamePauseDialogTest, ATriedBottleOrBallDressesTheBoardInPlayAndClosesTheDialog) {
    for (bool balls : {false, true}) {
        SCOPED_TRACE(balls ? "balls" : "bottles");
        Game().listwallpaperdonthaveInfos.clear();
        // Just one list is left with a single id, which fixes the offer in advance: bottle 5 in
        // the first round, ball 7 in the second.
        Game().listBuretDontHaveInfos = balls ? std::vector<int>{} : std::vector<int>{5};
        Game().listBallDontHaveInfos = balls ? std::vector<int>{7} : std::vector<int>{};
        Pause(3);
        TapOnTop("Panel/TrySkin/TryImage/BtnTrySkin");
        Advance(0.1);
        EXPECT_EQ(balls ? manager->currentBallID : manager->currentBuretID, balls ? 7 : 5);
        EXPECT_EQ(Top<GamePauseDialog>(), nullptr);
        const GameClient::ShopModule& shop = *GameClient::Client::Ins()->Shop;
        // The try changes the id the board uses, while the style selected in the shop must stay as
        // it was.
        EXPECT_NE(balls ? shop.currentBallStyleInfo->ID : shop.currentBuretStyleInfo->ID,
                  balls ? 7 : 5)
            << "a try made the style the player's own choice";
    }
}

TEST_F(GamePauseDialogTest, ATriedWallpaperClosesTheDialogOnlyWhileItIsStillOnTop) {
    for (bool coveredMeanwhile : {false, true}) {
        SCOPED_TRACE(coveredMeanwhile ? "another dialog opened over it" : "still on top");
        Game().listwallpaperdonthaveInfos = {3};
        Game().listBuretDontHaveInfos.clear();
        Game().listBallDontHaveInfos.clear();
        GamePauseDialog& dialog = Pause(3);
        tips.clear();
        TapOnTop("Panel/TrySkin/TryImage/BtnTrySkin");
        // Must come after the tap and before the Advance, so that the reward covers the pause
        // dialog while its closing step is still pending.
        if (coveredMeanwhile) GameRewardDialog::Show({UnlockType::Coin, 10});
        Advance(0.3);

        // The wallpaper and the tip are expected in both rounds; being covered affects only the
        // closing.
        EXPECT_EQ(manager->currentWallpaperID, 3);
        EXPECT_EQ(tips, std::vector<std::string>{
                            KPlugin::Localization::LocalizedUtil::T("GamePauseDialog_GetSuccess")});
        if (coveredMeanwhile) {
            EXPECT_NE(Top<GameRewardDialog>(), nullptr)
                << "the delayed step closed the dialog on top";
            Menu().Back(false);
            // Compares addresses: once the reward is gone, the same pause dialog must be there,
            // not a new one.
            EXPECT_EQ(Top<GamePauseDialog>(), &dialog);
        }
        EXPECT_EQ(Top<GamePauseDialog>() != nullptr, coveredMeanwhile);
        if (coveredMeanwhile) Menu().Back(false);
    }
}

}  // namespace
}  // namespace UI
