// The VIP dialog over the home screen, selling against the local service through the desktop
// host: the prices, each answer a purchase can get, and a player who is VIP already.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "client/localization/LocalizedUtil.h"
#include "client/modules/PlayerModule.h"
#include "engine/application/Application.h"
#include "screens/common/PurchaseFlow.h"
#include "screens/home/gifts/VIPDialog.h"
#include "tests/screens/home/gifts/GiftDialogFixture.h"

namespace {

using KPlugin::Localization::LocalizedUtil;
using UI::VIPDialog;

// Opens the VIP dialog, taps its week, month or page buttons and checks the VIP flag, the toast,
// the orders placed and the groups left open. Where the built-in catalogue will not do, a test
// replaces it before the home screen opens. The parameterized test covers the answers that arrive,
// and a separate one covers a store that stays silent. A grant closes the dialog; a refusal, a
// cancellation or a timeout leaves it up for another try.
constexpr int WEEK = 4;  // the service's own catalogue
constexpr int MONTH = 5;

class VIPDialogTest : public TestSupport::GiftDialogFixture {
protected:
    bool Vip() { return Game().Player->IsVip(); }
};

TEST_F(VIPDialogTest, PricesTheWeekAndTheMonthFromTheCatalogue) {
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    VIPDialog& dialog = Open<VIPDialog>();
    const auto& products = Game().IAP->Products;
    EXPECT_EQ(dialog.PricePerWeek->GetText(),
              LocalizedUtil::T("UI_VIPDIALOG_FREETRIAL", {products.at(WEEK).LocalPrice()}));
    // The month's text takes two arguments, and the first is itself a localized text.
    EXPECT_EQ(dialog.PricePerMonth->GetText(),
              LocalizedUtil::T("UI_VIPDIALOG_GREATDEAL", {Text("UI_VIPDIALOG_GREATDEAL_2"),
                                                          products.at(MONTH).LocalPrice()}));
}

TEST_F(VIPDialogTest, APlayerWhoIsVipAlreadyIsToldSoAndBuysNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    // The flag is set directly, without a purchase, so the empty order list at the end speaks for
    // both buttons.
    Game().Player->SetIsVip(true);
    Open<VIPDialog>();
    for (const char* button : {"Content/BtnWeek", "Content/BtnMonth"}) {
        TapOnTop(button);
        Step();
        EXPECT_EQ(TipText(), VIPDialog::ALREADY_VIP_TIP) << button;
        // The dialog itself is on top, so the tap was answered at once without starting a
        // purchase.
        EXPECT_NE(Top<VIPDialog>(), nullptr) << "no waiting indicator over it";
    }
    EXPECT_TRUE(host->Orders().empty());
}

TEST_F(VIPDialogTest, WithoutAVipProductInTheCatalogueNothingIsBought) {
    Catalogue(R"([{"id": 1, "name": "coins", "payload": [[1001, 10]], "info": {"type": 0}}])");
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    VIPDialog& dialog = Open<VIPDialog>();
    EXPECT_EQ(dialog.PricePerWeek->GetText(), "");
    TapOnTop("Content/BtnWeek");
    Step();
    // The missing product is noted in the log; the dialog stays open with an empty price.
    EXPECT_TRUE(log.Contains(VIPDialog::NO_PRODUCT_LOG));
    EXPECT_TRUE(host->Orders().empty());
    EXPECT_EQ(Top<VIPDialog>(), &dialog);
}

// One purchase of the week: what the answer grants, the tip after it and what is left open.
struct OutcomeCase {
    const char* name;
    Host::Outcome order;
    // Put into the catalogue text as it stands, so it must be a valid JSON array.
    const char* weekPayload;
    bool vip;
    const char* tip;
    std::size_t depth;  // groups on the page afterwards: 1 is the home screen alone
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class VIPPurchase : public VIPDialogTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(VIPPurchase, GrantsOnlyWhatWasPaidAndClosesOnlyAfterAGrant) {
    const OutcomeCase& c = GetParam();
    // Joins the row's payload into a one-product catalogue; for "Paid" it reads "payload": [[3000,
    // 1]]. The std::string is needed because two character pointers cannot be added.
    Catalogue(std::string(R"([{"id": 4, "name": "vip_week", "googlePlayID": "vip.week",
        "usPrice": 1.99, "cnPrice": 12, "payload": )") +
              c.weekPayload + R"(, "info": {"type": 2, "ptype": 3}}])");
    host->Settings().order = c.order;
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    Open<VIPDialog>();
    ASSERT_TRUE(TapAndAwait("Content/BtnWeek"));
    EXPECT_EQ(Vip(), c.vip);
    EXPECT_EQ(TipText(), Text(c.tip));
    EXPECT_EQ(Depth(), c.depth);
    // Any depth above 1 must come from the dialog itself, not from a waiting indicator left over
    // it.
    EXPECT_EQ(Top<VIPDialog>() != nullptr, c.depth > 1);
    // Refused and cancelled purchases count as well: the order is placed before its outcome is
    // known.
    EXPECT_EQ(host->Orders().size(), 1u);
}

// Refused and cancelled rows expect the same toast and an open dialog. An extra entry in the
// payload must not spoil the grant.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, VIPPurchase,
    ::testing::Values(OutcomeCase{"Paid", Host::Outcome::Succeed, "[[3000, 1]]", true,
                                  "UI_BUYPROPDIALOG_BTNOK", 1},
                      OutcomeCase{"Refused", Host::Outcome::Fail, "[[3000, 1]]", false,
                                  "GAMEUI_SHOPITEM_BTNCONSUMABLE", 2},
                      OutcomeCase{"Cancelled", Host::Outcome::Cancel, "[[3000, 1]]", false,
                                  "GAMEUI_SHOPITEM_BTNCONSUMABLE", 2},
                      // Pays for the week, and the month besides.
                      OutcomeCase{"PaidWithMore", Host::Outcome::Succeed, "[[3000, 1], [3001, 1]]",
                                  true, "UI_BUYPROPDIALOG_BTNOK", 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(VIPDialogTest, AStoreThatNeverAnswersLeavesTheDialogOpenAfterAMinute) {
    host->Settings().order = Host::Outcome::Never;
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    VIPDialog& dialog = Open<VIPDialog>();
    TapOnTop("Content/BtnWeek");
    // Waits until the order has reached the host, so the timeout below is measured with a purchase
    // under way and not before it starts.
    ASSERT_TRUE(StepUntil([this] { return host->Orders().size() == 1; }));
    // One second past the limit, so the flow has given up waiting.
    Advance(UI::PurchaseFlow::ANSWER_TIMEOUT_SECONDS + 1);
    EXPECT_EQ(Top<VIPDialog>(), &dialog);
    EXPECT_EQ(Depth(), 2u);
    // The toast says the purchase is pending and not that it failed, since no answer came. The
    // player is not made VIP in the meantime.
    EXPECT_EQ(TipText(), Text(UI::PurchaseFlow::PENDING_TIP));
    EXPECT_FALSE(Vip());
}

TEST_F(VIPDialogTest, TheMonthMakesThePlayerVipToo) {
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    Open<VIPDialog>();
    // No catalogue is set here, so the month comes from the service's own.
    ASSERT_TRUE(TapAndAwait("Content/BtnMonth"));
    EXPECT_TRUE(Vip());
    EXPECT_EQ(Depth(), 1u);
}

TEST_F(VIPDialogTest, TermsAndPrivacyOpenTheConfiguredPages) {
    std::vector<std::string> opened;
    // Stands in for the system browser and records the addresses in the order they are asked for.
    Engine::Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    Open<VIPDialog>();
    TapOnTop("Content/BtnTerms");
    TapOnTop("Content/BtnPrivacy");
    // The opener is static and its lambda refers to the local list, so it is cleared before the
    // list goes out of scope.
    Engine::Application::SetUrlOpener({});
    EXPECT_EQ(opened,
              (std::vector<std::string>{Game().Config.Terms_URL, Game().Config.Privevy_URL}));
}

}  // namespace
