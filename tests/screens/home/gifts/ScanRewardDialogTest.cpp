// The scan reward over the home screen: each of the four draws and what it grants, and game time
// standing still while it is up.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "screens/home/gifts/ScanRewardDialog.h"
#include "tests/screens/home/support/HomeScreenFixture.h"

namespace {

using KPlugin::Localization::LocalizedUtil;
using UI::ScanRewardDialog;

// Forces a chosen draw by seeding the random generator, shows the reward and compares the picture,
// the text and the player's count with a table row. The goods are granted when the dialog is
// shown, and the OK button just closes it. A second, smaller fixture checks that the dialog stops
// the time scale and gives it back on closing.
struct RewardCase {
    const char* name;
    int drawn;
    const char* sprite;
    // A function and not a ready string, so the localized text is looked up inside the running
    // test and not when the table is built.
    std::string (*text)();
    // A pointer to the getter lets one test body read a different count for each row.
    int (GameClient::GameModule::*count)() const;
    int added;
};

void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }

class ScanReward : public TestSupport::HomeScreenFixture,
                   public ::testing::WithParamInterface<RewardCase> {
protected:
    // A seed whose first draw of four is `drawn`.
    static std::uint64_t SeedDrawing(int drawn) {
        // Tries seeds 1, 2, 3 and so on until the first draw matches. The draw must be from 0 to
        // 3, or the search would not end. The generator is left one draw further on, so the caller
        // has to seed it again.
        for (std::uint64_t seed = 1;; ++seed) {
            Engine::Random::Seed(seed);
            if (Engine::Random::Range(0, 4) == drawn) return seed;
        }
    }
};

TEST_P(ScanReward, GrantsWhatItShows) {
    const RewardCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    GameClient::GameModule& purse = *Game().Game;
    const int before = (purse.*c.count)();
    // Seeded after the menu is open and right before the dialog, because a draw in between would
    // shift the result.
    Engine::Random::Seed(SeedDrawing(c.drawn));
    ScanRewardDialog::Show();
    Step();
    ScanRewardDialog* dialog = Top<ScanRewardDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->image->SpriteName(), c.sprite);
    EXPECT_EQ(dialog->txtNum->GetText(), c.text());
    // Checked before OK is tapped: for the coins row the purse is already up by 100 at this point.
    EXPECT_EQ((purse.*c.count)(), before + c.added);
    TapOnTop("Content/BtnOk");
    Step();
    EXPECT_EQ(Top<ScanRewardDialog>(), nullptr);
    EXPECT_EQ((purse.*c.count)(), before + c.added) << "closing grants nothing more";
}

// The drawn number, the icon, the text and the count must stay matched within a row. The three
// props add 1, and the coins row adds 100 and puts the same 100 into its text.
INSTANTIATE_TEST_SUITE_P(
    Draws, ScanReward,
    ::testing::Values(RewardCase{"Undo", 0, "Icon_Revoke",
                                 [] { return LocalizedUtil::T("ScanRewardDialog_Prop_Revoke"); },
                                 &GameClient::GameModule::PropRevokeNum, 1},
                      RewardCase{"Shuffle", 1, "Icon_Trans",
                                 [] { return LocalizedUtil::T("ScanRewardDialog_Prop_Trans"); },
                                 &GameClient::GameModule::PropTransNum, 1},
                      RewardCase{"AutoFinish", 2, "Icon_Magic",
                                 [] { return LocalizedUtil::T("ScanRewardDialog_Prop_Magic"); },
                                 &GameClient::GameModule::PropMagicNum, 1},
                      RewardCase{
                          "Coins", 3, "Icon_Coin2",
                          [] { return LocalizedUtil::T("ScanRewardDialog_Prop_Coins", {100}); },
                          &GameClient::GameModule::PlayerGold, 100}),
    [](const auto& test) { return std::string(test.param.name); });

class ScanRewardTime : public TestSupport::HomeScreenFixture {};

TEST_F(ScanRewardTime, GameTimeStandsStillWhileTheRewardIsUp) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ScanRewardDialog::Show();
    Step();
    EXPECT_FLOAT_EQ(Engine::Time().TimeScale(), 0);
    // The tap has to be handled and the dialog closed with the time scale still at 0, so closing
    // cannot wait on scaled time.
    TapOnTop("Content/BtnOk");
    Step();
    EXPECT_FLOAT_EQ(Engine::Time().TimeScale(), 1);
}

}  // namespace
