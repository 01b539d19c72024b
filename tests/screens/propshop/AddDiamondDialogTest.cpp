// The coin-video dialog on its packaged template: a hundred coins for a watched video, the advert
// cool-down it starts, game time standing still while it is open, and the routes that open it.
#include <gtest/gtest.h>

#include <string>

#include "client/modules/GameModule.h"
#include "engine/core/World.h"
#include "host/HostSettings.h"
#include "screens/propshop/AddDiamondDialog.h"
#include "tests/screens/propshop/support/ShopFixture.h"

namespace {

using UI::AddDiamondDialog;

class CoinVideo : public TestSupport::ShopFixture {
protected:
    void SetUp() override {
        // Purchases are switched off before the menu opens, so these tests depend on videos alone.
        SupportIAP(false);
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        // Depth with just the menu open. The tests return to this value to prove that the dialog
        // has closed.
        home = Depth();
    }

    AddDiamondDialog* Dialog() { return Top<AddDiamondDialog>(); }
    GameClient::GameModule& Purse() { return *Game().Game; }
    // Built through the localisation with 100 filled in, so the checks hold in whatever language
    // is loaded.
    static std::string HundredCoins() {
        return KPlugin::Localization::LocalizedUtil::T("AddDiamondDialog_OnUiShow", {100});
    }

    std::size_t home = 0;
};

TEST_F(CoinVideo, AWatchedVideoPaysAHundredCoinsStartsTheCoolDownAndCloses) {
    // Any value above zero works here. A cool-down already at zero could not show that time stands
    // still.
    Purse().AdsColdTime = 50;
    const int before = Purse().PlayerGold();
    AddDiamondDialog::Show();
    Step();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->txtNum->GetText(), HundredCoins());
    EXPECT_EQ(Engine::Time().TimeScale(), 0);
    Advance(10);
    EXPECT_FLOAT_EQ(Purse().AdsColdTime, 50) << "game time stands still while it is open";

    TapOnTop("Content/BtnOk");
    // Waits for the purse to change instead of a fixed number of steps; the Step after it lets the
    // dialog close.
    ASSERT_TRUE(StepUntil([&] { return Purse().PlayerGold() != before; }));
    Step();
    EXPECT_EQ(Purse().PlayerGold(), before + AddDiamondDialog::VIDEO_COINS);
    // Compared with a tolerance, since game time is running again and may already have taken a
    // little off.
    EXPECT_NEAR(Purse().AdsColdTime, AddDiamondDialog::COOL_DOWN_SECONDS, 0.1);
    EXPECT_EQ(TipText(), HundredCoins());
    EXPECT_EQ(Depth(), home) << "the dialog went back by itself";
    EXPECT_EQ(Engine::Time().TimeScale(), 1);
    EXPECT_FALSE(Purse().IsCanWatchVideo());

    // The same kind of wait that took nothing off before now takes off its full 20 seconds.
    Advance(20);
    EXPECT_NEAR(Purse().AdsColdTime, AddDiamondDialog::COOL_DOWN_SECONDS - 20, 0.1)
        << "the cool-down runs on game time once the dialog is closed";
}

TEST_F(CoinVideo, AVideoNotWatchedPaysNothingAndKeepsTheDialog) {
    host->Settings().video = Host::Outcome::Cancel;
    const int before = Purse().PlayerGold();
    AddDiamondDialog::Show();
    Step();
    TapOnTop("Content/BtnOk");
    Step(10);
    EXPECT_EQ(Purse().PlayerGold(), before);
    EXPECT_NE(Dialog(), nullptr);
    // The cool-down starts with the payment, so a cancelled video leaves the player free to try
    // again.
    EXPECT_FLOAT_EQ(Purse().AdsColdTime, 0);

    TapOnTop("Content/BtnClose");
    Step();
    EXPECT_EQ(Depth(), home);
    EXPECT_EQ(Engine::Time().TimeScale(), 1);
}

TEST_F(CoinVideo, TheLevelsGiftButtonOpensIt) {
    // Kept as a pointer because the button is checked on the same board after the dialog has
    // opened above it.
    UI::GameBoard* board = &OpenLevel();
    board->OnGiftClick();
    Step();
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_FALSE(board->btnGift->GetNode()->ActiveSelf()) << "the gift button flies away";
}

}  // namespace
