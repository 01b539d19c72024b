// Buying through the desktop host and the local service: what each host outcome grants and keeps,
// the pay results of one paid order reaching two callers and granted once, products listed twice,
// and the start of a later run granting what was paid while the game was away.
#include <gtest/gtest.h>

#include "client/modules/GameModule.h"
#include "net/http/HttpManager.h"
#include "platform/NativeModule.h"
#include "platform/pay/KGamePayOrder.h"
#include "tests/platform/pay/PurchaseFixture.h"

namespace TestSupport {
namespace {

using GameClient::IAPProduct;
using KPlugin::KGameCenter::KGamePayOrder;

constexpr int COINS_PRODUCT = 1;  // 1,000 coins in the service's own catalogue
constexpr int COINS = 1000;

// Adds a purchase that can be waited for, and the player's gold, to the fixture that runs the
// service and the host.
class PurchaseTest : public PurchaseFixture {
protected:
    // Buys and waits for the handler; false when it never came.
    bool Buy(const IAPProduct& product, JRef<JArray>& goods, double patience = 10) {
        bool answered = false;
        product.Consumable([&](const JRef<JArray>& results) {
            answered = true;
            goods = results;
        });
        // With a patience of 10 or more the wait ends as soon as the handler runs. A shorter one
        // always lasts its full time, because it is meant for an answer that should not come, and
        // only the passing of time can show that.
        if (patience >= 10) return StepUntil([&] { return answered; });
        StepFor(patience);
        return answered;
    }
    // Looks the client up on each call, so it also reads the right gold after a relaunch, when a
    // pointer kept from the earlier run no longer belongs to the running game.
    int Gold() const { return GameClient::Client::Ins()->Game->PlayerGold(); }
};

// With answered false the handler is expected to stay silent, which differs from a failure, where
// it is called with null goods.
struct OutcomeCase {
    const char* name;
    Host::Outcome outcome;
    bool answered;
    int coinsGranted;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one PurchaseTest already has.
class PurchaseOutcomeTest : public PurchaseTest,
                            public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(PurchaseOutcomeTest, OnlyAPaidOrderGrantsItsGoodsAndTheyOutliveTheRun) {
    const OutcomeCase& c = GetParam();
    host->Settings().order = c.outcome;
    GameClient::Client* client = StartShop();
    const int before = Gold();

    JRef<JArray> goods;
    // The silent case waits one second, the others up to ten.
    EXPECT_EQ(Buy(client->IAP->Products.at(COINS_PRODUCT), goods, c.answered ? 10 : 1), c.answered);
    if (c.answered) {
        EXPECT_EQ(static_cast<bool>(goods), c.coinsGranted > 0) << "a failed purchase has no goods";
        // Consumable only hands over the goods; the grant is this separate call, and the test
        // makes it as a purchase screen would. For the paid order it adds 1000, while null goods
        // are not passed on.
        if (goods) client->IAP->UpdateResults(goods, false);
    }
    EXPECT_EQ(Gold(), before + c.coinsGranted);
    // The host receives one order whatever its outcome, since the outcome is decided after the
    // order was sent. Unlike an offline order it carries the orderId given by the service, and an
    // ext object.
    EXPECT_EQ(host->Orders().size(), 1u);
    const JRef<JObject> order = JObject::Parse(host->Orders()[0]);
    EXPECT_EQ((*order)["orderId"]->OptString().substr(0, 6), "order-");
    EXPECT_EQ(order->Keys(),
              (std::vector<std::string>{"id", "name", "storeID", "uid", "usPrice", "cnPrice",
                                        "orderId", "count", "desc", "type", "ext"}));
    EXPECT_EQ((*order)["ext"]["sandbox"]->OptBool(false), true);

    // The gold must be saved before the relaunch or the next run would start without it. StartShop
    // then waits until the pay results have been asked for again, so a paid order granted a second
    // time would show up as 2000.
    client->SaveData();
    RelaunchWithService();
    StartShop();
    EXPECT_EQ(Gold(), before + c.coinsGranted) << "the next run neither lost nor granted again";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PurchaseOutcomeTest,
                         ::testing::Values(OutcomeCase{"Paid", Host::Outcome::Succeed, true, COINS},
                                           OutcomeCase{"Failed", Host::Outcome::Fail, true, 0},
                                           OutcomeCase{"Cancelled", Host::Outcome::Cancel, true, 0},
                                           OutcomeCase{"NeverAnswered", Host::Outcome::Never, false,
                                                       0}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(PurchaseTest, ThePayResultsOfOneRequestReachBothCallersAndAreGrantedOnce) {
    GameClient::Client* client = StartShop();
    const int before = Gold();
    // The order is created and paid at the service while the game looks elsewhere.
    std::string orderId;
    // StartPay is called directly, and its handler only notes the order id and does not pass the
    // order to the host. The order therefore exists at the service, with a count of 3, and is
    // still unpaid.
    client->IAP->Products.at(COINS_PRODUCT)
        .PayOrder.StartPay(3, *client->IAP->Products.at(COINS_PRODUCT).OtherInfo,
                           [&](const JObject& info, GameClient::NativeHandler) {
                               orderId = info["orderId"]->OptString();
                           },
                           {});
    ASSERT_TRUE(StepUntil([&] { return !orderId.empty(); }));
    // The start of the client has already asked for pay results, so the check further down counts
    // from here.
    const int calls = CallsOf("Order.GetPayResult");
    bool notified = false;
    Engine::WebForm form;
    // Posting the id to the service marks the order as paid without the host taking part, so no
    // "IAP.Result" is sent until the test pushes one.
    form.AddField("orderId", orderId);
    KPlugin::Http::HttpManager::SimplePost(
        service.Url() + "/store/paid", form,
        [&](const auto&, Engine::WebRequest&) { notified = true; });
    ASSERT_TRUE(StepUntil([&] { return notified; }));

    // A purchase screen asks for the results in the same frame as the host's "IAP.Result".
    JRef<JArray> seen;
    // No frame passes between this query and the push below, so the second caller joins the
    // request already under way. Both get the same answer and both lead to a grant, yet the gold
    // rises by 3 times 1000 and not by 6000.
    client->IAP->QueryResults([&](const JRef<JArray>& results) {
        seen = results;
        client->IAP->UpdateResults(results, false);
    });
    host->PushIAPResult();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(seen); }));
    // Gives a second request or a second grant time to appear before the counts are checked.
    StepFor(0.3);

    EXPECT_EQ(CallsOf("Order.GetPayResult"), calls + 1) << "one request for both callers";
    EXPECT_EQ(seen->ToString(), "[[1001,3000]]") << "the amount times the order's count";
    EXPECT_EQ(Gold(), before + 3 * COINS);
}

TEST_F(PurchaseTest, AProductListedTwiceKeepsTheFirstAndTheListIsAnswered) {
    // Written before StartShop, because the client asks for the list as it starts. The entry named
    // "first" stays and the later one with id 5 is dropped with a logged error, leaving two
    // products. Product 6 sorts to the front, as its order 0 is below the 2 of the entry that was
    // kept.
    serviceFolder.Write("products.json", R"([
        {"id": 5, "name": "first", "payload": [[1001, 10]], "info": {"type": 0}, "order": 2},
        {"id": 5, "name": "second", "payload": [[1001, 20]], "info": {"type": 0}, "order": 1},
        {"id": 6, "name": "other", "payload": [[2000, 1]], "info": {"type": 1}, "order": 0}])");
    GameClient::Client* client = StartShop();
    ASSERT_EQ(client->IAP->Products.size(), 2u);
    EXPECT_EQ(client->IAP->Products.at(5).PayOrder.Name, "first");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "product id 5 is listed twice"));
    const std::vector<IAPProduct> sorted = client->IAP->GetProductList();
    EXPECT_EQ(sorted.front().ID, 6);
}

TEST_F(PurchaseTest, TheStoreIdsArePricedAndTheHostsPricesWinInEveryLanguage) {
    GameClient::Client* client = StartShop();
    ASSERT_FALSE(host->PriceRequests().empty()) << "the price request follows the list";
    const JRef<JObject> priced = JObject::Parse(host->PriceRequests().back());
    // The default of -1 tells a store id that is missing from the request apart from the real
    // value 0.
    EXPECT_EQ((*priced)["ballsort.coins.1000"]->OptInt(-1), 0);
    EXPECT_EQ((*priced)["ballsort.removeads"]->OptInt(-1), 1);

    EXPECT_EQ(client->IAP->Products.at(COINS_PRODUCT).LocalPrice(), "$0.99");
    const int lists = CallsOf("Order.GetList");
    // The new price is visible right after the push, with no frame in between. The second push
    // names only the other product, so the coins keep HK$7.80. Two pushes make two list requests,
    // which is why the count must reach lists + 2.
    host->PushIAPUpdate(*JObject::Parse(R"({"ballsort.coins.1000": "HK$7.80"})"));
    EXPECT_EQ(client->IAP->Products.at(COINS_PRODUCT).LocalPrice(), "HK$7.80");
    host->PushIAPUpdate(*JObject::Parse(R"({"ballsort.removeads": "HK$23"})"));
    EXPECT_EQ(client->IAP->Products.at(COINS_PRODUCT).LocalPrice(), "HK$7.80")
        << "merged, not replaced";
    EXPECT_TRUE(StepUntil([&] { return CallsOf("Order.GetList") == lists + 2; }))
        << "each price update refreshes the list";
}

TEST_F(PurchaseTest, AnOrderTheServiceRefusesIsAFailedPurchase) {
    GameClient::Client* client = StartShop();
    // A copy is changed, so the product in the shop keeps its real id. The goods start as an empty
    // array and not as null, so the null afterwards shows that the handler did set them.
    IAPProduct missing = client->IAP->Products.at(COINS_PRODUCT);
    missing.PayOrder.ID = 999;
    JRef<JArray> goods = JArray::New();
    ASSERT_TRUE(Buy(missing, goods));
    EXPECT_FALSE(goods);
    EXPECT_TRUE(host->Orders().empty()) << "the host is not asked to take a payment";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no such product"));
}

TEST_F(PurchaseTest, PaidOrdersWaitingAtTheServiceAreGrantedAtTheStartOfTheNextRun) {
    host->Settings().order = Host::Outcome::Succeed;
    GameClient::Client* client = StartShop();
    const int before = Gold();
    // The player paid, and the run ended before the pay results came back.
    client->IAP->Products.at(COINS_PRODUCT).Consumable({});
    ASSERT_TRUE(StepUntil([&] { return !host->Orders().empty(); }));
    ASSERT_TRUE(StepUntil(
        [&] { return host->CountOf("order") == 1 && CallsOf("Order.CreateOrder") == 1; }));
    StepFor(0.3);
    client->SaveData();
    RelaunchWithService();
    GameClient::Client* later = StartShop();
    // Here the test makes no grant itself: the later client asks for the waiting results at its
    // start and grants them on its own. Waiting for a change first and then comparing the exact
    // amount also catches a wrong sum.
    ASSERT_TRUE(StepUntil([&] { return later->Game->PlayerGold() != before; }));
    EXPECT_EQ(later->Game->PlayerGold(), before + COINS);
}

}  // namespace
}  // namespace TestSupport
