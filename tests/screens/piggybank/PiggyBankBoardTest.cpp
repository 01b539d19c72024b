// The piggy bank's cash page over a level: opened only where cash is shown, the balance written as
// the language writes money, the layout by language, and a withdraw button that only explains.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "client/Client.h"
#include "client/localization/Localization.h"
#include "client/modules/GameModuleEvents.h"
#include "screens/piggybank/PiggyBankBoard.h"
#include "tests/screens/level/offers/OfferTestSupport.h"

namespace {

using KPlugin::Localization::LanguageEnum;
using KPlugin::Localization::Localization;
using UI::PiggyBankBoard;

// Checks how a balance is written for each language, then opens the cash page from the level
// screen's withdraw button and checks its text, its layout and its answers to a withdrawal. The
// money text is tested without any screen, as it depends only on the amount and the language
// passed in. The page tests go through OpenBoard, which sets the language and SupportCash before
// the level opens and the balance before the tap. The language outlives a test, so TearDown puts
// English back for the next one.
struct MoneyCase {
    float money;
    LanguageEnum language;
    const char* shown;
};

void PrintTo(const MoneyCase& c, std::ostream* out) { *out << c.shown; }

class MoneyTextTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTextTest, TwoDecimalsAfterTheLanguagesCurrency) {
    EXPECT_EQ(PiggyBankBoard::MoneyText(GetParam().money, GetParam().language), GetParam().shown);
}

// Only zh gets the yuan sign; zht is written with a dollar sign like en. 12.5 is filled up to two
// decimals, and 0.305 as a float lies just above the half, so it rounds up to 0.31.
INSTANTIATE_TEST_SUITE_P(PiggyBank, MoneyTextTest,
                         ::testing::Values(MoneyCase{12.5f, LanguageEnum::zh, "￥12.50"},
                                           MoneyCase{12.5f, LanguageEnum::en, "$12.50"},
                                           MoneyCase{12.5f, LanguageEnum::zht, "$12.50"},
                                           MoneyCase{0.0f, LanguageEnum::en, "$0.00"},
                                           MoneyCase{0.305f, LanguageEnum::zh, "￥0.31"}));

class PiggyBankBoardTest : public TestSupport::OfferFixture {
protected:
    void TearDown() override { Localization::SetLanguage(LanguageEnum::en); }

    // The level screen, then the cash page over it in `language`.
    PiggyBankBoard* OpenBoard(LanguageEnum language = LanguageEnum::en) {
        Localization::SetLanguage(language);
        // Has to come before OpenLevel: without it the level screen keeps its withdraw button
        // hidden, as OpensOnlyWhereCashIsShown checks.
        GameClient::Client::Ins()->Config.SupportCash = true;
        OpenLevel();
        Purse().SetPlayerGetMoney(12.5f);
        Engine::Node* withdraw = levelScreen->btnWithdraw->GetNode();
        // An EXPECT, since a fatal assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(withdraw->ActiveInHierarchy()) << "the level screen offers the cash page";
        Tap(*withdraw);
        Step();
        // Null when another screen is on top, so callers assert on the result before they use it.
        return Top<PiggyBankBoard>();
    }
};

TEST_F(PiggyBankBoardTest, OpensOnlyWhereCashIsShown) {
    OpenLevel();
    EXPECT_FALSE(levelScreen->btnWithdraw->GetNode()->ActiveSelf());
    // The handler is called directly because the button is hidden. It must refuse by itself and
    // leave the level screen on top.
    levelScreen->OnWithdrawClick();
    Step();
    EXPECT_EQ(Top<PiggyBankBoard>(), nullptr);
    EXPECT_NE(Top<UI::GameBoard>(), nullptr);
}

TEST_F(PiggyBankBoardTest, ShowsTheBalanceAndIdAndFollowsTheBalanceWhileOpenEachTime) {
    PiggyBankBoard* page = OpenBoard();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TxtMoney->GetText(), "$12.50");
    EXPECT_EQ(page->TxtId->GetText(), "ID:" + std::to_string(Purse().PlayerID()));
    // The page opens with the first way of payment and the first amount already chosen.
    EXPECT_TRUE(page->togWeiXin->IsOn());
    EXPECT_TRUE(page->togOne->IsOn());

    // Left by the back key and opened again (a page the pool may hand out again): it still
    // follows the balance.
    PressBack();
    Step();
    ASSERT_EQ(Top<PiggyBankBoard>(), nullptr);
    Tap(*levelScreen->btnWithdraw->GetNode());
    Step();
    // Looked up again, since the page now shown need not be the object behind the old pointer.
    page = Top<PiggyBankBoard>();
    ASSERT_NE(page, nullptr);
    Purse().SetPlayerGetMoney(3.25f);
    // Triggered by hand after the purse has changed. The text can move from $12.50 to $3.25 only
    // if the reopened page listens to the event again.
    GameClient::GameModuleEvents::ReFreshGetMoney.Trigger();
    EXPECT_EQ(page->TxtMoney->GetText(), "$3.25");
}

TEST_F(PiggyBankBoardTest, LaysOutTheChatWalletInSimplifiedChinese) {
    PiggyBankBoard* page = OpenBoard(LanguageEnum::zh);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TxtMoney->GetText(), "￥12.50");
    const Engine::Color top = page->imgTop->GetColor();
    // Colour channels run from 0 to 1, so 226 of 255 is about 0.886; the tolerance takes up float
    // rounding.
    EXPECT_NEAR(top.r, 226 / 255.0f, 1e-4);
    EXPECT_NEAR(top.b, 57 / 255.0f, 1e-4);
    auto* icon = page->togWeiXin->GetNode()->Child(0)->GetComponent<Engine::UiImage>();
    EXPECT_EQ(icon->SpriteName(), "Icon_wechat");
    EXPECT_TRUE(FindOnTop("GetType/Ways/TogWeiXin/Label")->ActiveSelf());
    EXPECT_EQ(page->btnGetMoney->GetNode()->GetComponent<Engine::UiImage>()->SpriteName(),
              "Frame_btn");
}

TEST_F(PiggyBankBoardTest, LaysOutTheOnlineWalletElsewhere) {
    PiggyBankBoard* page = OpenBoard(LanguageEnum::zht);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TxtMoney->GetText(), "$12.50");
    // Red is 57 here and 226 in the zh layout, so this one channel is enough to tell the two
    // apart.
    EXPECT_NEAR(page->imgTop->GetColor().r, 57 / 255.0f, 1e-4);
    auto* icon = page->togWeiXin->GetNode()->Child(0)->GetComponent<Engine::UiImage>();
    EXPECT_EQ(icon->SpriteName(), "Icon_paypal");
    EXPECT_EQ(icon->GetNode()->LocalPosition().x, 0) << "centred once the label is gone";
    EXPECT_FALSE(FindOnTop("GetType/Ways/TogWeiXin/Label")->ActiveSelf());
    EXPECT_EQ(page->btnGetMoney->GetNode()->GetComponent<Engine::UiImage>()->SpriteName(),
              "Frame_btn7");
}

// Each amount has its own reason it cannot be taken yet; no money moves.
struct WithdrawCase {
    const char* name;
    const char* amount;  // the toggle tapped on, or none
    // The localisation key of the expected toast, not its text.
    const char* tip;
};

void PrintTo(const WithdrawCase& c, std::ostream* out) { *out << c.name; }

class WithdrawTips : public PiggyBankBoardTest,
                     public ::testing::WithParamInterface<WithdrawCase> {};

TEST_P(WithdrawTips, TellWhyTheAmountCannotBeTaken) {
    const WithdrawCase& c = GetParam();
    PiggyBankBoard* page = OpenBoard();
    ASSERT_NE(page, nullptr);
    if (c.amount) {
        // In the First row the toggle is already on when the page opens, and the tap must leave it
        // chosen.
        TapOnTop(c.amount);
    } else {
        // Only a group that lets its toggles go can have none on.
        page->tGroupMoney->SetAllowSwitchOff(true);
        // Cleared without telling the listeners, so the page is not asked to react to each change
        // and the withdraw button meets a state with no amount chosen.
        for (const auto& amount : {page->togOne, page->togTwo, page->togThree})
            amount->SetIsOnWithoutNotify(false);
    }
    TapOnTop("BtnGetMoney");
    EXPECT_EQ(LastTip(), Text(c.tip));
    EXPECT_FLOAT_EQ(Purse().playerGetMoney(), 12.5f);
    // The row with no amount stops here: its toggles were changed silently, so nothing brought
    // their locks into line.
    if (!c.amount) return;
    // In the Second row, TogTwo is on and locked while TogOne and TogThree can still be tapped.
    for (const auto& amount : {page->togOne, page->togTwo, page->togThree})
        EXPECT_EQ(amount->Interactable(), !amount->IsOn())
            << "only the amount that is on is locked: " << amount->GetNode()->Name();
}

INSTANTIATE_TEST_SUITE_P(
    PiggyBank, WithdrawTips,
    ::testing::Values(WithdrawCase{"First", "Money/TogOne", "UI_PIGGYBANKBOARD_ONWITHDRAWCLICK"},
                      WithdrawCase{"Second", "Money/TogTwo", "UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_1"},
                      WithdrawCase{"Third", "Money/TogThree",
                                   "UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_2"},
                      WithdrawCase{"None", nullptr, "UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_3"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
