// Leaving a level in the second between the winning move and the win dialog: the win is kept
// whichever way the player leaves, and its dialog opens only over its own level screen.
#include <gtest/gtest.h>

#include "foundation/json/JObject.h"
#include "foundation/save/CacheFile.h"
#include "screens/home/MainBoard.h"
#include "screens/level/dialogs/GamePauseDialog.h"
#include "screens/level/dialogs/GameWinDialog.h"
#include "screens/level/offers/AddBottleDialog.h"
#include "tests/screens/level/dialogs/LevelDialogFixture.h"

namespace UI {
namespace {

using LeavingAWonLevelTest = TestSupport::LevelDialogFixture;

TEST_F(LeavingAWonLevelTest, TheWinIsKeptAndItsDialogOpensOnlyOverItsLevelScreen) {
    struct Case {
        const char* name;
        const char* pauseButton;
        // Plays again from the home screen before the dialog was due.
        bool playFromHome;
        bool winDialog;
    };
    const Case cases[] = {
        {"pause then continue", "Panel/BtnContinue", false, true},
        {"pause then home", "Panel/BtnHome", false, false},
        {"pause, home, then play", "Panel/BtnHome", true, false},
        {"pause then replay", "Panel/BtnRePlay", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Levels().SetUnlockedLevel(3);
        Levels().dicLevelInfo.at(3).StarsCount = 0;
        PlayAlmostSolved(3);
        Levels().LeftOverTime = 80;
        manager->OnBottleClick(*manager->bottlesList.at(1));
        manager->OnBottleClick(*manager->bottlesList.at(0));
        Step();
        GamePauseDialog::Show();
        Step();
        ASSERT_NE(Top<GamePauseDialog>(), nullptr);
        TapOnTop(c.pauseButton);
        Step();
        if (c.playFromHome) {
            ASSERT_NE(GameBoard::Show(), nullptr);
        }
        Advance(2);
        // A new board of level 3 offers an extra bottle first; the player declines it.
        if (Top<AddBottleDialog>()) Menu().Back(false);
        Step();

        EXPECT_EQ(Levels().UnlockedLevel(), 4);
        EXPECT_EQ(Levels().dicLevelInfo.at(3).StarsCount, 3);
        const auto saved = KPlugin::Data::Json::JObject::Parse(*CacheFile::Read("SaveData"));
        EXPECT_EQ(saved["ModLevel"]["UnlockMaxLevel"]->OptInt(-1), 4);
        EXPECT_EQ(saved["ModLevel"]["LevelInfo"]["3"]["Stars"]->OptInt(-1), 3);

        EXPECT_EQ(Top<GameWinDialog>() != nullptr, c.winDialog);
        EXPECT_EQ(Top<GamePauseDialog>(), nullptr);
        if (c.winDialog) {
            EXPECT_FALSE(Levels().ClockRuns()) << "the won board's clock runs again";
            EXPECT_NEAR(Levels().LeftOverTime, 80, 1);
            Menu().Back(false);
        } else if (Top<GameBoard>()) {
            EXPECT_FALSE(manager->IsWon()) << "the board in play is not a fresh one";
            EXPECT_TRUE(Levels().ClockRuns());
        } else {
            EXPECT_NE(Top<MainBoard>(), nullptr);
        }
        if (!Top<MainBoard>()) Menu().BackTo(MainBoard::MainBoardUIGroup, false);
        Step();
    }
}

}  // namespace
}  // namespace UI
