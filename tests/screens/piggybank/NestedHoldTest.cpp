// The coin dialog and the piggy bank both stop game time over a level: opened one over the other
// in either order, the game and the level clock run again only when the last of them closes.
#include <gtest/gtest.h>

#include "client/Client.h"
#include "client/modules/LevelModule.h"
#include "engine/core/World.h"
#include "screens/piggybank/PiggyBankDialog.h"
#include "screens/propshop/AddDiamondDialog.h"
#include "tests/screens/piggybank/PiggyBankFixture.h"

namespace {

using UI::AddDiamondDialog;
using UI::PiggyBankDialog;

class NestedHoldTest : public TestSupport::PiggyBankFixture {
protected:
    // Whether a second of play moves game time and the level clock (both or neither).
    bool GameRuns() {
        GameClient::LevelModule& level = *GameClient::Client::Ins()->Level;
        const float before = level.LeftOverTime;
        const bool scaled = Engine::Time().TimeScale() > 0;
        Advance(1);
        const bool counted = level.LeftOverTime < before;
        EXPECT_EQ(scaled, counted) << "game time and the level clock disagree";
        return scaled && counted;
    }
};

TEST_F(NestedHoldTest, TheCoinDialogOverTheBankClosesFirst) {
    ASSERT_TRUE(GameRuns()) << "the level's clock runs before anything opens";
    ASSERT_NE(OpenBank(10), nullptr);
    // The bank's own coin button opens the coin dialog over it.
    TapOnTop("Content/Purse/AddCoinBtn");
    Step();
    ASSERT_NE(Top<AddDiamondDialog>(), nullptr);
    EXPECT_FALSE(GameRuns());

    Menu().Back(false);
    Step();
    ASSERT_NE(Top<PiggyBankDialog>(), nullptr);
    EXPECT_FALSE(GameRuns()) << "the coin dialog let the game run with the bank still open";

    Menu().Back(false);
    Step();
    ASSERT_NE(Top<UI::GameBoard>(), nullptr);
    EXPECT_TRUE(GameRuns());
}

TEST_F(NestedHoldTest, TheBankOverTheCoinDialogClosesFirst) {
    ASSERT_TRUE(GameRuns());
    AddDiamondDialog::Show();
    Step();
    ASSERT_NE(Top<AddDiamondDialog>(), nullptr);
    ASSERT_NE(OpenBank(10), nullptr);
    EXPECT_FALSE(GameRuns());

    Menu().Back(false);
    Step();
    ASSERT_NE(Top<AddDiamondDialog>(), nullptr);
    EXPECT_FALSE(GameRuns()) << "the bank let the game run with the coin dialog still open";

    Menu().Back(false);
    Step();
    ASSERT_NE(Top<UI::GameBoard>(), nullptr);
    EXPECT_TRUE(GameRuns());
}

}  // namespace
