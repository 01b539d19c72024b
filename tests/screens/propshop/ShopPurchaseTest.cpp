// Buying from the shop's list through the desktop host and the local service: what each answer
// of the store grants, the tip the player sees, and that the shop stays open with its list shown
// again after a sale while the waiting indicator goes.
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <string>

#include "client/modules/GameModule.h"
#include "host/HostSettings.h"
#include "screens/common/PurchaseFlow.h"
#include "screens/propshop/ShopList.h"
#include "screens/propshop/ShopPropItem.h"
#include "screens/tips/WaitingDialog.h"
#include "tests/screens/propshop/support/ShopFixture.h"

namespace {

using Host::Outcome;

// Sends purchases from a tap on a cell's Buy button, through the waiting dialog, to the store's
// answer, then compares coins, tip, screen depth and list with what that answer should bring. A
// table drives the single purchase, while a derived fixture buys two packs in a row and counts the
// events they report. Both tests write their replacement products.json before OpenShopGame, which
// waits until the product list has arrived. The gift serves as a marker: it is the first list
// entry when offered, so its presence tells whether the list was built again after a sale.
constexpr int COINS_PRODUCT = 1;  // 1,000 coins in the service's own catalogue

struct PurchaseCase {
    const char* name;
    Outcome store;
    const char* products;  // the service's catalogue, or null for its own
    int coinsGranted;
    const char* tipKey;
};

void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.name; }

class ShopPurchase : public TestSupport::ShopFixture,
                     public ::testing::WithParamInterface<PurchaseCase> {
protected:
    // A dialog that does not exist yet and one whose node is inactive both count as not waiting,
    // so this can be asked before the first purchase too.
    static bool Waiting() {
        const UI::WaitingDialog* waiting = UI::WaitingDialog::Ins();
        return waiting && waiting->GetNode()->ActiveInHierarchy();
    }

    // The list's cell bound to the product, found among the cells in view.
    UI::ShopPropItem* CellOf(int product) {
        Engine::Node* cells = FindOnTop("Content/ShopPanel/ViewPort/Content");
        if (!cells) return nullptr;
        for (Engine::Node* cell : cells->Children()) {
            auto* item = cell->GetComponent<UI::ShopPropItem>();
            // Inactive cells are passed over even if their data matches, and the data pointer is
            // tested before its ID is read.
            if (cell->ActiveSelf() && item && item->data && item->data->ID == product) return item;
        }
        return nullptr;
    }

    bool GiftListed() {
        const UI::ScrollerData& items = UI::ShopPropDialog::Ins()->scroller->Data;
        // The pointer form of any_cast gives null for another type, so a list that starts with an
        // ordinary product reads as "no gift" instead of throwing.
        const auto* first = items->empty() ? nullptr : std::any_cast<std::string>(&items->front());
        return first && *first == UI::ShopList::LIMIT_GIFT;
    }
};

TEST_P(ShopPurchase, TheAnswerGrantsTipsAndLeavesTheShopOpen) {
    const PurchaseCase& c = GetParam();
    if (c.products) serviceFolder.Write("products.json", c.products);
    host->Settings().order = c.store;
    ASSERT_NO_FATAL_FAILURE(OpenShopGame());
    OpenShop();
    ASSERT_FALSE(GiftListed()) << "the gift has not been introduced yet";
    // Depth and gold are taken with the shop already open, so the later differences come from the
    // purchase alone.
    const std::size_t shop = Depth();
    const int before = Game().Game->PlayerGold();

    UI::ShopPropItem* cell = CellOf(COINS_PRODUCT);
    ASSERT_NE(cell, nullptr);
    Tap(*cell->Buy);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(Depth(), shop + 1);
    if (c.store == Outcome::Never) {
        // No answer will end the wait here, so time is moved one second past the flow's own
        // timeout.
        Advance(UI::PurchaseFlow::ANSWER_TIMEOUT_SECONDS + 1, 0.25f);
    } else {
        ASSERT_TRUE(StepUntil([] { return !Waiting(); }));
    }
    Step();

    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Depth(), shop) << "the shop stays open";
    ASSERT_NE(UI::ShopPropDialog::Ins(), nullptr);
    EXPECT_EQ(Game().Game->PlayerGold(), before + c.coinsGranted);
    EXPECT_EQ(TipText(), Text(c.tipKey));
    // The gift follows the goods and not the payment: "Paid" grants 1000 and expects it, while
    // "NoGoods" is also a successful payment but grants 0 and expects the list without it.
    EXPECT_EQ(GiftListed(), c.coinsGranted > 0)
        << "the list shown again after a sale offers the gift whenever it is not over";
}

// Keeps id 1, so CellOf(COINS_PRODUCT) still finds a cell, but its payload is empty: the store
// takes the payment and there is nothing to hand over.
constexpr const char* EMPTY_GOODS = R"([
    {"id": 1, "name": "nothing", "payload": [], "info": {"type": 0, "ptype": 0}, "order": 1}])";

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, ShopPurchase,
    ::testing::Values(
        PurchaseCase{"Paid", Outcome::Succeed, nullptr, 1000, "UI_BUYPROPDIALOG_BTNOK"},
        PurchaseCase{"Refused", Outcome::Fail, nullptr, 0, "GAMEUI_SHOPITEM_BTNCONSUMABLE"},
        PurchaseCase{"Cancelled", Outcome::Cancel, nullptr, 0, "GAMEUI_SHOPITEM_BTNCONSUMABLE"},
        PurchaseCase{"NoGoods", Outcome::Succeed, EMPTY_GOODS, 0, "GAMEUI_SHOPITEM_BTNCONSUMABLE"},
        PurchaseCase{"NeverAnswered", Outcome::Never, nullptr, 0, UI::PurchaseFlow::PENDING_TIP}),
    [](const auto& named) { return std::string(named.param.name); });

// A catalogue whose props pack holds the eight undo pieces its report counts, and the gift's pack.
constexpr const char* PACKS = R"([
    {"id": 8, "name": "gift", "payload": [[7000, 1], [1001, 1000], [2000, 3]],
     "info": {"type": 0, "ptype": 8}, "order": 1},
    {"id": 9, "name": "props", "payload": [[2000, 8], [2001, 5]], "info": {"type": 0, "ptype": 4},
     "order": 2}])";

// Derived for the cell, gift and waiting helpers only. Its test runs as TEST_F without a
// PurchaseCase, so GetParam must not be called in it.
class ShopPackReport : public ShopPurchase {
protected:
    int Reports(const std::string& id, const std::string& local = {}) {
        int count = 0;
        for (const auto& event : host->ReportedEvents()) {
            if (event.id != id) continue;
            // With no `local` given, every event of this id counts. Otherwise one counts only if
            // it has a string parameter "local" with that value.
            bool placed = local.empty();
            for (const auto& [key, value] : event.parameters)
                placed |= key == "local" && std::get_if<std::string>(&value) &&
                          std::get<std::string>(value) == local;
            count += placed;
        }
        return count;
    }
    void BuyAndWait(UI::ShopPropItem& cell) {
        Tap(*cell.Buy);
        ASSERT_TRUE(StepUntil([] { return !Waiting(); }));
        Step();
    }
};

TEST_F(ShopPackReport, EachPackBoughtReportsItsOwnEventAndTheGiftLeavesTheList) {
    serviceFolder.Write("products.json", PACKS);
    ASSERT_NO_FATAL_FAILURE(OpenShopGame());
    // Makes the shop list the gift on its first opening, where the table test sees it only after a
    // sale.
    Game().Game->SetIsFirstLimitShow(false);
    OpenShop();
    ASSERT_TRUE(GiftListed());

    ASSERT_NE(CellOf(9), nullptr);
    BuyAndWait(*CellOf(9));
    EXPECT_EQ(Reports("Store_Pack_1_Buy_Finish"), 1);
    EXPECT_EQ(Reports("Time_Pack_Buy_Finish"), 0);
    // At least eight, because the player may already hold some pieces before the pack adds its
    // own.
    EXPECT_GE(Game().Game->PropRevokeNum(), 8);

    ASSERT_NE(CellOf(8), nullptr) << "the gift's cell sells its pack";
    BuyAndWait(*CellOf(8));
    EXPECT_EQ(Reports("Time_Pack_Buy_Finish", "ShopPage"), 1);
    // Still 1 after the second purchase, so the gift did not report the props pack again.
    EXPECT_EQ(Reports("Store_Pack_1_Buy_Finish"), 1);
    EXPECT_FALSE(GiftListed()) << "a bought gift is over";
}

}  // namespace
