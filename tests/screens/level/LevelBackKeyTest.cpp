// The back key on the level screen and what opens over it does what the screen's close, back or
// continue button does: one release, one step.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "client/modules/ItemTypes.h"
#include "screens/level/LevelBoard.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/dialogs/GamePauseDialog.h"
#include "screens/level/offers/AddBottleDialog.h"
#include "screens/level/offers/BuyBottleDialog.h"
#include "screens/level/offers/BuyPropDialog.h"
#include "tests/screens/level/dialogs/LevelDialogFixture.h"

namespace {

class LevelBackKeyTest;

struct BackCase {
    const char* name;
    // Opens the screen over a level in play.
    std::function<void(LevelBackKeyTest&)> open;
    // Whether one release left what the button leaves.
    std::function<bool(LevelBackKeyTest&)> after;
};

void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

class LevelBackKeyTest : public TestSupport::LevelDialogFixture,
                         public ::testing::WithParamInterface<BackCase> {
public:
    using LevelDialogFixture::Menu;
    using LevelDialogFixture::Top;
    using LevelDialogFixture::Win;

protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LevelDialogFixture::SetUp());
        // The free extra-bottle offer would open over the level by itself; one case opens it.
        Game().SetFreeCellNums(0);
    }
};

bool LevelInPlay(LevelBackKeyTest& test) { return test.Top<UI::GameBoard>() != nullptr; }

TEST_P(LevelBackKeyTest, OneReleaseDoesWhatTheButtonDoes) {
    PlayAlmostSolved(4);
    GetParam().open(*this);
    Step();
    PressBack();
    EXPECT_TRUE(GetParam().after(*this)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LevelBackKeyTest,
    ::testing::Values(
        BackCase{"the level screen pauses", [](LevelBackKeyTest&) {},
                 [](LevelBackKeyTest& test) { return test.Top<UI::GamePauseDialog>() != nullptr; }},
        BackCase{"the pause dialog continues",
                 [](LevelBackKeyTest&) { UI::GamePauseDialog::Show(); }, LevelInPlay},
        BackCase{"the prop offer closes",
                 [](LevelBackKeyTest&) {
                     UI::BuyPropDialog::Show(GameClient::PropItemType::Prop_Revoke);
                 },
                 LevelInPlay},
        BackCase{"the bottle offer closes", [](LevelBackKeyTest&) { UI::BuyBottleDialog::Show(); },
                 LevelInPlay},
        BackCase{"the free bottle offer plays on",
                 [](LevelBackKeyTest&) { UI::AddBottleDialog::Show(true); }, LevelInPlay},
        // The win dialog has no close or back button, only its ways on; the key must not reach
        // the level screen under it and pause a level already won.
        BackCase{"the win dialog stays", [](LevelBackKeyTest& test) { test.Win(80); },
                 [](LevelBackKeyTest& test) {
                     return test.Top<UI::GameWinDialog>() != nullptr &&
                            !test.Top<UI::GamePauseDialog>();
                 }},
        BackCase{"the level select goes back to the level",
                 [](LevelBackKeyTest& test) { UI::LevelBoard::Show(test.Menu()); }, LevelInPlay}),
    [](const auto& backCase) {
        std::string name = backCase.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
