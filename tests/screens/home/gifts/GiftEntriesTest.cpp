// Where the VIP, gift and reward dialogs open from: the home screen's entries, the level screen's
// VIP button and the won level that offers the new-player pack; and the back key closing each.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "screens/home/gifts/NewPlayerRewardDialog.h"
#include "screens/home/gifts/RemoveAdsDialog.h"
#include "screens/home/gifts/ScanRewardDialog.h"
#include "screens/home/gifts/TimeLimitGiftDialog.h"
#include "screens/home/gifts/VIPDialog.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/dialogs/GameWinDialog.h"
#include "tests/screens/home/gifts/GiftDialogFixture.h"

namespace {

using TestSupport::GiftDialogFixture;

// Taps a button on the home or level screen, runs some frames and checks which dialog ends up on
// top. The home entries share one parameterized test: a row gives the button's path and a function
// that recognises its dialog, so a new entry needs a new row and no new test. The level tests open
// a level over the home screen, and the last one steps through time to catch the delayed offer.
struct EntryCase {
    const char* name;
    const char* button;
    bool (*opened)(GiftDialogFixture& fixture);
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class HomeEntry : public GiftDialogFixture, public ::testing::WithParamInterface<EntryCase> {
public:
    // The table needs a plain function pointer per dialog type, so this is a static template
    // taking the base fixture. The downcast holds because the test passes its own HomeEntry
    // object; another kind of fixture must not be passed in.
    template <typename T>
    static bool OnTop(GiftDialogFixture& fixture) {
        return static_cast<HomeEntry&>(fixture).Top<T>() != nullptr;
    }
};

TEST_P(HomeEntry, OpensItsDialogAndTheBackKeyClosesIt) {
    const EntryCase& c = GetParam();
    // Both gift flags go into the preferences before the home screen opens, since they decide
    // which entries it shows.
    OfferGifts();
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    TapOnTop(c.button);
    Step(3);
    EXPECT_TRUE(c.opened(*this));
    PressBack();
    Step();
    EXPECT_NE(Top<UI::MainBoard>(), nullptr);
    // A depth of 1 is the home screen alone, so the back key closed the dialog and left nothing
    // else above it.
    EXPECT_EQ(Depth(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Entries, HomeEntry,
                         ::testing::Values(EntryCase{"Vip", "Main/Right/BtnVip",
                                                     &HomeEntry::OnTop<UI::VIPDialog>},
                                           EntryCase{"RemoveAds", "Main/Right/BtnRemoveAds",
                                                     &HomeEntry::OnTop<UI::RemoveAdsDialog>},
                                           EntryCase{"NewPlayer", "Main/Right/BtnNewPlayer",
                                                     &HomeEntry::OnTop<UI::NewPlayerRewardDialog>},
                                           EntryCase{"LimitGift", "Main/Right/BtnLimitGift",
                                                     &HomeEntry::OnTop<UI::TimeLimitGiftDialog>},
                                           EntryCase{"Scan", "Main/Left/BtnScan",
                                                     &HomeEntry::OnTop<UI::ScanRewardDialog>}),
                         [](const auto& test) { return std::string(test.param.name); });

class LevelEntries : public GiftDialogFixture {
protected:
    // ASSERT macros return from the function they stand in, which must be void. Callers wrap this
    // in ASSERT_NO_FATAL_FAILURE so that a failed opening ends the test too.
    void OpenLevel(int level) { ASSERT_NE(OpenLevelScreen(level), nullptr); }
};

TEST_F(LevelEntries, TheLevelScreensVipButtonOpensTheVipDialog) {
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    ASSERT_NO_FATAL_FAILURE(OpenLevel(5));
    TapOnTop("Top/BtnVip");
    Step();
    EXPECT_NE(Top<UI::VIPDialog>(), nullptr);
}

TEST_F(LevelEntries, WinningTheLevelThatOpensThePackOffersItOnceASecondLater) {
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    // Read from the configuration, so the test follows the level set there.
    const int level = Game().Config.New_Pack_Open;
    ASSERT_NO_FATAL_FAILURE(OpenLevel(level));
    Game().Level->SetUnlockedLevel(level);
    UI::GameWinDialog::Show();
    Step();
    ASSERT_NE(Top<UI::GameWinDialog>(), nullptr);
    EXPECT_TRUE(Game().Game->isNewPlayerShowMain());
    Advance(0.5);
    EXPECT_EQ(Top<UI::NewPlayerRewardDialog>(), nullptr) << "not yet";
    // 0.5 + 0.6 makes 1.1 s since the win, just past the one-second delay, while the check before
    // it fell well short.
    Advance(0.6);
    EXPECT_NE(Top<UI::NewPlayerRewardDialog>(), nullptr);
}

}  // namespace
