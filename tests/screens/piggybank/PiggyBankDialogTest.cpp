// The piggy bank dialog over a level: what it shows, the guard every pay-out passes first, the
// fifteen videos and the purchases at one, three and five times the bank.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "client/Client.h"
#include "engine/core/World.h"
#include "host/HostSettings.h"
#include "screens/piggybank/PiggyBankDialog.h"
#include "tests/screens/piggybank/PiggyBankFixture.h"

namespace {

using Host::Outcome;
using UI::PiggyBankDialog;

// The inherited SetUp has already opened a level and switched purchases on. Each test therefore
// sets only the config, purse and products it cares about, and does so before OpenBank, because
// the checks read what the dialog shows once it has opened.
class PiggyBankDialogTest : public TestSupport::PiggyBankFixture {
protected:
    // Returned by reference, so a test's assignment changes the client singleton's own settings
    // and not a copy.
    GameClient::ClientConfig& Config() { return GameClient::Client::Ins()->Config; }
    // A missing node or a node without a Text gives a placeholder naming the path. The comparison
    // then fails with a readable message instead of crashing on a null pointer.
    std::string TextOf(const char* path) {
        Engine::Node* node = FindOnTop(path);
        auto* text = node ? node->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("(no text at ") + path + ")";
    }
};

TEST_F(PiggyBankDialogTest, ShowsTheBankTheVideosAndTheProductsPrices) {
    InstallBankProducts();
    Purse().SetPlayerGold(321);
    Purse().SetWatchAdsTimes(4);
    PiggyBankDialog* bank = OpenBank(1234);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->CoinCount, 1234);
    // The bank holds 1234 but the slider reads 1000, so the bar stops at the pay-out threshold
    // while the coin text goes on counting.
    EXPECT_FLOAT_EQ(bank->slider->Value(), 1000) << "the slider is full from the pay-out on";
    EXPECT_EQ(bank->CoinCountText->GetText(), "1234");
    // The labels show what each product would pay out: 3 x 1234 = 3702 and, below, 5 x 1234 =
    // 6170.
    EXPECT_EQ(bank->Coin_3->GetText(), "3702");
    EXPECT_EQ(bank->Coin_5->GetText(), "6170");
    EXPECT_EQ(bank->playerCoinCount->GetText(), "321");
    EXPECT_EQ(bank->WatchAdsTimesText->GetText(), "4/15");
    EXPECT_EQ(bank->Coin_1_Price->GetText(), "$1.99");
    EXPECT_EQ(bank->Coin_3_Price->GetText(), "$4.99");
    EXPECT_EQ(bank->Coin_5_Price->GetText(), "$6.99");
    // Must be an ASSERT, because the next line dereferences the product.
    ASSERT_TRUE(bank->coin3Product);
    // Product 1 carries item 4001 in its payload just as product 11 does, so a lookup by that item
    // alone could pick the wrong one.
    EXPECT_EQ(bank->coin3Product->ID, 11) << "a coin pack holding a bank item is no bank product";
    EXPECT_FALSE(bank->dailyTimesText->GetNode()->ActiveSelf()) << "no daily limit configured";
    for (const auto& buy : {bank->GoOk, bank->Go3, bank->Go5}) EXPECT_TRUE(buy->ActiveSelf());
}

TEST_F(PiggyBankDialogTest, TheBuyButtonsGoWithoutPurchasesAndTheDailyCountShowsWithALimit) {
    Config().SupportIAP = false;
    Config().Piggy_Bank_Num = 3;
    // One pay-out of three is used, which gives "1/3" below and leaves the limit unreached, so the
    // button faces keep their normal sprite.
    Purse().SetDailyGetRewardLimit(1);
    PiggyBankDialog* bank = OpenBank(1000);
    ASSERT_NE(bank, nullptr);
    for (const auto& buy : {bank->GoOk, bank->Go3, bank->Go5}) EXPECT_FALSE(buy->ActiveSelf());
    EXPECT_TRUE(bank->BuyBtn_Ads->GetNode()->ActiveInHierarchy()) << "videos need no store";
    EXPECT_TRUE(bank->dailyTimesText->GetNode()->ActiveSelf());
    EXPECT_EQ(bank->dailyTimesText->GetText(), "Opened today: 1/3");
    for (const auto& face : bank->buttonImage) EXPECT_EQ(face->SpriteName(), "Frame_btn1");
}

// The four pay-out buttons refuse a bank below 1000 coins first, then today's used-up limit, and
// change nothing when they refuse.
struct GuardCase {
    const char* name;
    // Node path below the dialog on top, as TapOnTop takes it.
    const char* button;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing case is printed as raw bytes.
void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

class PayOutGuard : public PiggyBankDialogTest, public ::testing::WithParamInterface<GuardCase> {
protected:
    // The expected 500 coins and zero videos are fixed here, so a test must put exactly these
    // values in the purse before it taps. Only the bank's content differs between calls.
    void ExpectNothingPaid(int bank) {
        EXPECT_EQ(Purse().PlayerGold(), 500);
        EXPECT_EQ(Purse().AddBankMoneyNum(), bank);
        EXPECT_EQ(Purse().WatchAdsTimes(), 0) << "no video was shown";
        EXPECT_TRUE(host->Orders().empty()) << "no purchase was started";
        EXPECT_NE(Top<PiggyBankDialog>(), nullptr);
    }
};

// Each refusal is isolated: 999 coins fail on size with no limit in play, then 1000 coins pass the
// size check and only the limit can refuse.
TEST_P(PayOutGuard, RefusesASmallBankThenTheUsedUpDailyLimit) {
    InstallBankProducts();
    Purse().SetPlayerGold(500);
    Purse().SetWatchAdsTimes(0);
    ASSERT_NE(OpenBank(999), nullptr);
    TapOnTop(GetParam().button);
    // The extra steps give a video or an order that should not have started the time to show up in
    // the checks.
    Step(3);
    EXPECT_EQ(LastTip(), Text("PiggyBankDialog_OnBuyAdsBtnClick"));
    ExpectNothingPaid(999);

    // The first dialog is closed so that the limit set next is seen by a newly opened one.
    Menu().Back(false);
    Config().Piggy_Bank_Num = 2;
    // Two pay-outs used out of two: reaching the limit already refuses, it need not be exceeded.
    Purse().SetDailyGetRewardLimit(2);
    PiggyBankDialog* bank = OpenBank(1000);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->dailyTimesText->GetText(), Text("UI_PIGGYBANKDIALOG_REFRESHSLIDERVALUE_1"));
    // Grey is only a look. The tap that follows still reaches the button, which answers with the
    // tip.
    for (const auto& face : bank->buttonImage) EXPECT_EQ(face->SpriteName(), "Icon_BtnGray");
    TapOnTop(GetParam().button);
    Step(3);
    EXPECT_EQ(LastTip(), Text("UI_PIGGYBANKDIALOG_ONBUYBTNCLICK"));
    ExpectNothingPaid(1000);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
const GuardCase GUARD_CASES[] = {{"Video", "Content/BottomBtn/OKAds"},
                                 {"BuyOnce", "Content/Go1/BuyBtn_1"},
                                 {"BuyThrice", "Content/Go3/BuyBtn_3"},
                                 {"BuyFiveTimes", "Content/Go5/BuyBtn_5"}};

INSTANTIATE_TEST_SUITE_P(PiggyBank, PayOutGuard, ::testing::ValuesIn(GUARD_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PiggyBankDialogTest, AThousandCoinsPassTheGuardAndTheFourteenthVideoOnlyCounts) {
    Purse().SetPlayerGold(500);
    // 13 + 1 = 14 is the highest count that still pays nothing.
    Purse().SetWatchAdsTimes(13);
    ASSERT_NE(OpenBank(1000), nullptr);
    TapOnTop("Content/BottomBtn/OKAds");
    Step(3);
    EXPECT_EQ(Purse().WatchAdsTimes(), 14);
    EXPECT_EQ(Purse().PlayerGold(), 500);
    EXPECT_EQ(Purse().AddBankMoneyNum(), 1000);
    EXPECT_EQ(Purse().DailyGetRewardLimit(), 0);
    EXPECT_EQ(TextOf("Content/BottomBtn/OKAds/Times"), "14/15");
    EXPECT_NE(Top<PiggyBankDialog>(), nullptr);
    EXPECT_EQ(Reports("Ad_Reward_PiggyBank_Click"), 1);
    EXPECT_EQ(Reports("Ad_Reward_Any_Click"), 1);
    // The click is reported for the tap, but the finish is still missing after a video watched to
    // its end: it belongs to the pay-out.
    EXPECT_EQ(Reports("Ad_Reward_PiggyBank_Finish"), 0);
}

TEST_F(PiggyBankDialogTest, TheFifteenthVideoPaysTheWholeBankAndCountsAgainstTheDay) {
    // Videos count against the day even where purchases do not (no limit configured).
    Purse().SetPlayerGold(500);
    // 14 + 1 reaches fifteen, so the bank is added to the purse (500 + 1300 = 1800) and both the
    // bank and the video count start again at zero.
    Purse().SetWatchAdsTimes(14);
    ASSERT_NE(OpenBank(1300), nullptr);
    TapOnTop("Content/BottomBtn/OKAds");
    Step(3);
    EXPECT_EQ(Purse().PlayerGold(), 1800);
    EXPECT_EQ(Purse().AddBankMoneyNum(), 0);
    EXPECT_EQ(Purse().WatchAdsTimes(), 0);
    EXPECT_EQ(Purse().DailyGetRewardLimit(), 1);
    EXPECT_EQ(Top<PiggyBankDialog>(), nullptr) << "the dialog closes after paying";
    EXPECT_EQ(Reports("Ad_Reward_PiggyBank_Finish"), 1);
    EXPECT_EQ(Reports("Ad_Reward_Any_Finish"), 1);
}

TEST_F(PiggyBankDialogTest, AVideoNotWatchedToTheEndCountsNothing) {
    host->Settings().video = Outcome::Cancel;
    // Starting at 14 makes a mistake visible: a single video counted wrongly would pay out the
    // whole bank.
    Purse().SetWatchAdsTimes(14);
    ASSERT_NE(OpenBank(1300), nullptr);
    TapOnTop("Content/BottomBtn/OKAds");
    Step(3);
    EXPECT_EQ(Purse().WatchAdsTimes(), 14);
    EXPECT_EQ(Purse().AddBankMoneyNum(), 1300);
    EXPECT_NE(Top<PiggyBankDialog>(), nullptr);
}

TEST_F(PiggyBankDialogTest, GameTimeStandsStillWhileTheBankIsOpenHoweverItCloses) {
    // Precondition: if game time already stood still, the zero after opening would prove nothing.
    ASSERT_GT(Engine::Time().TimeScale(), 0);
    ASSERT_NE(OpenBank(10), nullptr);
    EXPECT_EQ(Engine::Time().TimeScale(), 0);
    TapOnTop("Content/BtnClose");
    Step();
    EXPECT_EQ(Top<PiggyBankDialog>(), nullptr);
    EXPECT_GT(Engine::Time().TimeScale(), 0);

    // The close button and the back key are tried separately, since each has to set game time
    // running again.
    ASSERT_NE(OpenBank(10), nullptr);
    PressBack();
    EXPECT_EQ(Top<PiggyBankDialog>(), nullptr) << "the back key closes the bank too";
    EXPECT_NE(Top<UI::GameBoard>(), nullptr) << "and only the bank";
    EXPECT_GT(Engine::Time().TimeScale(), 0);
}

TEST_F(PiggyBankDialogTest, TheCoinButtonWithoutAReadyVideoSaysSo) {
    host->Settings().videoReady = false;
    ASSERT_NE(OpenBank(10), nullptr);
    TapOnTop("Content/Purse/AddCoinBtn");
    EXPECT_EQ(LastTip(), Text("UI_MAINBOARD_BTNADDDIAMOND"));
}

}  // namespace

namespace {

// Buying the bank at one, three or five times its content through the desktop host's store.
struct PurchaseCase {
    const char* name;
    const char* button;
    // Multiplier for the expected grant, for example 500 + 3 x 1200 = 4100 coins.
    int times;
    int dailyLimit;  // the configured limit; 0: none
    const char* report;
};

void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.name; }

class BankPurchase : public PiggyBankDialogTest,
                     public ::testing::WithParamInterface<PurchaseCase> {
protected:
    // Sums the groups of all pages. A leftover waiting indicator, or a board closed by mistake,
    // changes the total even when the dialog on top looks right.
    int Groups() {
        int groups = 0;
        for (const auto& page : Menu().Pages()) groups += static_cast<int>(page.Groups.size());
        return groups;
    }
};

TEST_P(BankPurchase, GrantsTheBankTimesTheProductAndEmptiesIt) {
    const PurchaseCase& c = GetParam();
    InstallBankProducts();
    Config().Piggy_Bank_Num = c.dailyLimit;
    Purse().SetPlayerGold(500);
    ASSERT_NE(OpenBank(1200), nullptr);
    // Counted with the bank open and before the tap, so a clean sale ends exactly one lower.
    const int groups = Groups();
    TapOnTop(c.button);
    Step(3);
    EXPECT_EQ(Purse().PlayerGold(), 500 + c.times * 1200);
    EXPECT_EQ(Purse().AddBankMoneyNum(), 0);
    // Unlike the fifteenth video, which counts even without a limit, a sale leaves the count at
    // zero when none is configured.
    EXPECT_EQ(Purse().DailyGetRewardLimit(), c.dailyLimit > 0 ? 1 : 0)
        << "a purchase counts against the day only where there is a limit";
    EXPECT_EQ(Reports(c.report), 2)
        << "the dialog reports the purchase as the purchase module does";
    EXPECT_EQ(Top<PiggyBankDialog>(), nullptr);
    EXPECT_EQ(Groups(), groups - 1) << "the waiting indicator and the bank closed, nothing else";
    EXPECT_EQ(Engine::Time().TimeScale(), 1) << "game time runs again once the bank closed";
}

// Only the second case sets a limit. With none of its two pay-outs used the guard lets the order
// through, and the count goes from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    PiggyBank, BankPurchase,
    ::testing::Values(PurchaseCase{"Once", "Content/Go1/BuyBtn_1", 1, 0, "Piggy_Bank_1_Buy_Finish"},
                      PurchaseCase{"ThriceWithADailyLimit", "Content/Go3/BuyBtn_3", 3, 2,
                                   "Piggy_Bank_3_Buy_Finish"},
                      PurchaseCase{"FiveTimes", "Content/Go5/BuyBtn_5", 5, 0,
                                   "Piggy_Bank_5_Buy_Finish"}),
    [](const auto& test) { return std::string(test.param.name); });

// A purchase that brings nothing leaves the bank, the purse and the dialog as they were.
struct NoSaleCase {
    const char* name;
    Outcome order;
    bool products;
    double waitSeconds;
    // A localisation key; the test compares the tip with its translated text.
    const char* tip;
};

void PrintTo(const NoSaleCase& c, std::ostream* out) { *out << c.name; }

class BankNotSold : public PiggyBankDialogTest, public ::testing::WithParamInterface<NoSaleCase> {};

TEST_P(BankNotSold, TellsThePlayerAndChangesNothing) {
    const NoSaleCase& c = GetParam();
    if (c.products) InstallBankProducts();
    host->Settings().order = c.order;
    // A limit is set on purpose. Without one even a successful sale leaves the daily count at
    // zero, and the check below could not notice a wrong count.
    Config().Piggy_Bank_Num = 2;
    Purse().SetPlayerGold(500);
    ASSERT_NE(OpenBank(1200), nullptr);
    TapOnTop("Content/Go3/BuyBtn_3");
    Step(3);
    // Game time is stopped while the bank is open, so the pending tip must come from a wait that
    // does not depend on it.
    Advance(c.waitSeconds);
    EXPECT_EQ(LastTip(), Text(c.tip));
    EXPECT_EQ(Purse().PlayerGold(), 500);
    EXPECT_EQ(Purse().AddBankMoneyNum(), 1200);
    EXPECT_EQ(Purse().DailyGetRewardLimit(), 0);
    EXPECT_EQ(Reports("Piggy_Bank_3_Buy_Finish"), 0);
    EXPECT_NE(Top<PiggyBankDialog>(), nullptr) << "the bank stays open for another try";
    EXPECT_EQ(Engine::Time().TimeScale(), 0) << "and keeps game time stopped";
}

// NoProduct keeps the order outcome on Succeed, so an order that went out anyway could pay and
// would fail the checks. Only NeverAnswered needs time to pass; the other tips are there after the
// three steps.
INSTANTIATE_TEST_SUITE_P(
    PiggyBank, BankNotSold,
    ::testing::Values(
        NoSaleCase{"NoProduct", Outcome::Succeed, false, 0, "GAMEUI_SHOPITEM_BTNCONSUMABLE"},
        NoSaleCase{"Refused", Outcome::Fail, true, 0, "GAMEUI_SHOPITEM_BTNCONSUMABLE"},
        NoSaleCase{"Cancelled", Outcome::Cancel, true, 0, "GAMEUI_SHOPITEM_BTNCONSUMABLE"},
        NoSaleCase{"NeverAnswered", Outcome::Never, true, 61, "UI_PURCHASE_PENDING"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
