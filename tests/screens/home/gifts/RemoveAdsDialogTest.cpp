// The remove-adverts dialog against the local service and the desktop host: buying, the buy
// button once adverts are gone, restoring, and a catalogue without the product.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "screens/home/gifts/RemoveAdsDialog.h"
#include "tests/screens/home/gifts/GiftDialogFixture.h"

namespace {

using KPlugin::Localization::LocalizedUtil;
using UI::RemoveAdsDialog;

// Drives the dialog's buy and restore buttons and checks the no-adverts flag, the toast, the
// host's order and restore records and whether the dialog stays. The host's outcome or a
// replacement catalogue is set first, then the home screen and the dialog are opened. A successful
// purchase closes the dialog, while restoring leaves it up whatever the answer. The buy button's
// state follows the flag in both cases.
constexpr int REMOVE_ADS = 3;  // the service's own catalogue

class RemoveAdsDialogTest : public TestSupport::GiftDialogFixture {
protected:
    bool NoAds() { return Game().Game->IsNoADS; }
};

TEST_F(RemoveAdsDialogTest, ABoughtRemovalClosesTheDialogAndLeavesNoBuyButtonToPress) {
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    RemoveAdsDialog& dialog = Open<RemoveAdsDialog>();
    // The description carries the product's price, so the expected text is filled from the
    // catalogue entry.
    EXPECT_EQ(dialog.txtDes->GetText(),
              LocalizedUtil::T("UI_REMOVEADSDIALOG_ONUISHOWARGS",
                               {Game().IAP->Products.at(REMOVE_ADS).LocalPrice()}));
    EXPECT_TRUE(dialog.btnTrial->Interactable());
    ASSERT_TRUE(TapAndAwait("Content/BtnTrial"));
    EXPECT_TRUE(NoAds());
    EXPECT_EQ(TipText(), Text("UI_REMOVEADSDIALOG_BTNTRIAL_1"));
    EXPECT_EQ(Depth(), 1u);

    // The same object is shown again, so the button's state has to be set afresh on opening;
    // otherwise it would still be pressable from the first time.
    EXPECT_EQ(&Open<RemoveAdsDialog>(), &dialog) << "the pooled dialog comes back";
    EXPECT_FALSE(dialog.btnTrial->Interactable());
    TapOnTop("Content/BtnTrial");
    Step();
    // The one order is the first purchase; the tap on the disabled button added none.
    EXPECT_EQ(host->Orders().size(), 1u) << "no second purchase";
}

TEST_F(RemoveAdsDialogTest, ARefusedPurchaseKeepsTheDialogOpen) {
    // The host will refuse the order, so the dialog must stay, keep its button pressable and leave
    // adverts on.
    host->Settings().order = Host::Outcome::Fail;
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    RemoveAdsDialog& dialog = Open<RemoveAdsDialog>();
    ASSERT_TRUE(TapAndAwait("Content/BtnTrial"));
    EXPECT_FALSE(NoAds());
    EXPECT_EQ(TipText(), Text("UI_REMOVEADSDIALOG_BTNTRIAL"));
    EXPECT_EQ(Top<RemoveAdsDialog>(), &dialog);
    EXPECT_TRUE(dialog.btnTrial->Interactable());
}

struct RestoreCase {
    const char* name;
    Host::Outcome restore;
    // Also gives the buy button's expected state, which is the opposite: once the removal is
    // restored there is nothing left to buy.
    bool restored;
    const char* tip;
};

void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.name; }

class RestoreRemoval : public RemoveAdsDialogTest,
                       public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreRemoval, GrantsTheProductOnlyWhenTheStoreConfirms) {
    const RestoreCase& c = GetParam();
    host->Settings().restore = c.restore;
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    RemoveAdsDialog& dialog = Open<RemoveAdsDialog>();
    ASSERT_TRUE(TapAndAwait("Content/BtnReTrial"));
    // The store is asked once in both cases; what differs is whether its answer grants the
    // product.
    EXPECT_EQ(host->Restores().size(), 1u);
    EXPECT_EQ(NoAds(), c.restored);
    EXPECT_EQ(TipText(), Text(c.tip));
    EXPECT_EQ(Top<RemoveAdsDialog>(), &dialog) << "restoring leaves the dialog open";
    EXPECT_EQ(dialog.btnTrial->Interactable(), !c.restored);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RestoreRemoval,
                         ::testing::Values(RestoreCase{"Confirmed", Host::Outcome::Succeed, true,
                                                       "UI_REMOVEADSDIALOG_BTNRETRIAL_1"},
                                           RestoreCase{"Refused", Host::Outcome::Fail, false,
                                                       "UI_REMOVEADSDIALOG_BTNRETRIAL"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(RemoveAdsDialogTest, AConsumableRemovalCannotBeRestored) {
    // The removal keeps id 3 but is listed here as a consumable, with type 0. Such a product is
    // turned down before any request reaches the store, and the reason goes to the log.
    Catalogue(R"([{"id": 3, "name": "remove_ads", "googlePlayID": "removeads", "usPrice": 2.99,
        "payload": [[5000, 1]], "info": {"type": 0, "ptype": 6}}])");
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    Open<RemoveAdsDialog>();
    TapOnTop("Content/BtnReTrial");
    Step();
    // Two groups are the home screen and the dialog. A waiting indicator left behind would make a
    // third.
    EXPECT_EQ(Depth(), 2u) << "the waiting indicator has gone";
    EXPECT_TRUE(host->Restores().empty()) << "the store is not asked";
    EXPECT_TRUE(log.Contains(GameClient::IAPProduct::CONSUMABLE_RESTORE_LOG));
    EXPECT_FALSE(NoAds());
    EXPECT_EQ(TipText(), Text("UI_REMOVEADSDIALOG_BTNRETRIAL"));
}

TEST_F(RemoveAdsDialogTest, WithoutTheProductBuyingTellsSoAndClosesAndRestoringDoesNothing) {
    Catalogue(R"([{"id": 1, "name": "coins", "payload": [[1001, 10]], "info": {"type": 0}}])");
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    RemoveAdsDialog& dialog = Open<RemoveAdsDialog>();
    EXPECT_EQ(dialog.txtDes->GetText(), "") << "no price to show";
    // Restoring is tried first because the buy button closes the dialog when the product is
    // missing, and the restore button would go with it.
    TapOnTop("Content/BtnReTrial");
    Step();
    EXPECT_EQ(Top<RemoveAdsDialog>(), &dialog);
    EXPECT_TRUE(host->Restores().empty());
    TapOnTop("Content/BtnTrial");
    Step();
    // Buying without a product shows the same toast as a refused purchase, but closes the dialog
    // and places no order.
    EXPECT_EQ(TipText(), Text("UI_REMOVEADSDIALOG_BTNTRIAL"));
    EXPECT_EQ(Depth(), 1u);
    EXPECT_TRUE(host->Orders().empty());
}

}  // namespace
