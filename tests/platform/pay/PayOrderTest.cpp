// Pay orders and products without the service: pay results granted as amount times count, the
// grant table, offline orders from the packaged list, prices, and restoring.
#include <gtest/gtest.h>

#include "client/localization/Localization.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "platform/IAPModule.h"
#include "platform/pay/KGamePayOrder.h"
#include "tests/client/support/ClientFixture.h"

namespace GameClient {
namespace {

using KPlugin::Data::Json::JArray;
using KPlugin::KGameCenter::KGamePayOrder;
using KPlugin::Localization::LanguageEnum;
using KPlugin::Localization::Localization;

// The answer is the JSON text handed to the parser. The granted text is compared character for
// character with ToString, so it has to be compact, with no spaces after commas.
struct PayResultCase {
    const char* name;
    const char* answer;
    const char* granted;
};

class PayResultsTest : public ::testing::TestWithParam<PayResultCase> {
protected:
    Engine::LogRecorder log;
};

TEST_P(PayResultsTest, EachAmountIsTimesItsOrdersCount) {
    const PayResultCase& c = GetParam();
    EXPECT_EQ(KGamePayOrder::PayResults(*JArray::Parse(c.answer))->ToString(), c.granted);
}

// Each amount is multiplied by its order's count: 100 times 2 gives 200. A pair with no amount,
// [4001], counts as 0 and stays in the list, because some goods need only their id. 1000 times
// 1000000000 is 10 to the 12th, past 2147483647, so that entry is dropped rather than wrapped. A
// count that is zero, negative or absent grants nothing. Payload entries that are not usable
// pairs, and an order that is a bare number, are passed over without an error.
INSTANTIATE_TEST_SUITE_P(
    Answers, PayResultsTest,
    ::testing::Values(
        PayResultCase{"Twice", R"([{"payload": [[1001, 100]], "count": 2}])", "[[1001,200]]"},
        PayResultCase{"SeveralPairsAndOrders",
                      R"([{"payload": [[2000, 1], [4001]], "count": 3},
                          {"payload": [[8000, 2]], "count": 1}])",
                      "[[2000,3],[4001,0],[8000,2]]"},
        PayResultCase{"ABillionIsOneEntry", R"([{"payload": [[1001, 1]], "count": 1000000000}])",
                      "[[1001,1000000000]]"},
        PayResultCase{"PastThe32BitRange", R"([{"payload": [[1001, 1000]], "count": 1000000000}])",
                      "[]"},
        PayResultCase{
            "CountNotPositive",
            R"([{"payload": [[1001, 5]], "count": 0}, {"payload": [[1001, 5]], "count": -2},
                          {"payload": [[1001, 5]]}])",
            "[]"},
        PayResultCase{"NotPairs", R"([{"payload": [7, [], "x"], "count": 1}, 3])", "[]"}),
    [](const auto& named) { return std::string(named.param.name); });

// Starts a client for each test and feeds goods straight to UpdateResults, so neither an order nor
// the host takes part in the grant.
class GrantTest : public TestSupport::ClientFixture {
protected:
    void SetUp() override { client = StartClient(); }
    // Parses a new array on every call. That matters because UpdateResults tells a repeated answer
    // by the array object and not by its text.
    void Grant(const char* goods) { client->IAP->UpdateResults(JArray::Parse(goods), false); }
    bool Reported(const std::string& id) const {
        for (const auto& event : host->ReportedEvents())
            if (event.id == id) return true;
        return false;
    }
    Client* client = nullptr;
};

TEST_F(GrantTest, EveryItemKindGrantsWhatItSaysAndUnknownKindsAreSkipped) {
    GameModule& game = *client->Game;
    const int gold = game.PlayerGold();
    // Starting amounts are read first and the checks add to them, so the test does not depend on
    // what a new player is given.
    const int props[] = {game.PropRevokeNum(), game.PropMagicNum(), game.PropTransNum(),
                         game.PropBottleNum()};
    // Goods 4001 pays out the bank and empties it. The 40 set here comes back as 120, three times
    // as much, although the amount in its pair is 0. With the 1000 from goods 1001 the gold rises
    // by 1120. The unknown id 9999 stands second, so the later grants also show that it does not
    // stop the loop.
    game.SetAddBankMoneyNum(40);
    Grant("[[1001, 1000], [9999, 5], [4001, 0], [2000, 2], [2001, 3], [2002, 4], [8000, 5]]");
    EXPECT_EQ(game.PlayerGold(), gold + 1000 + 120);
    EXPECT_EQ(game.AddBankMoneyNum(), 0);
    EXPECT_EQ(game.PropRevokeNum(), props[0] + 2);
    EXPECT_EQ(game.PropMagicNum(), props[1] + 3);
    EXPECT_EQ(game.PropTransNum(), props[2] + 4);
    EXPECT_EQ(game.PropBottleNum(), props[3] + 5);
    EXPECT_TRUE(Reported("Gold_1000_Buy_Finish"));
    EXPECT_TRUE(Reported("Piggy_Bank_3_Buy_Finish"));

    // Checked before the grant, so that the later true can only come from goods 3001.
    EXPECT_FALSE(client->Player->IsVip());
    Grant("[[3001, 1], [5000, 1], [6000, 1], [7000, 1]]");
    EXPECT_TRUE(client->Player->IsVip());
    EXPECT_TRUE(game.IsNoADS);
    EXPECT_TRUE(game.IsBuyNewPlayReward());
    EXPECT_TRUE(game.IsTimeLimitRewardShow());
    EXPECT_TRUE(Reported("VIP_Month_Buy_Finish"));
    EXPECT_TRUE(Reported("Remove_Ad_Buy_Finish"));
    EXPECT_TRUE(Reported("Gift_Pack_Buy_Finish"));
}

TEST_F(GrantTest, TheSameResultArrayIsGrantedOnceAndTheGrantIsSaved) {
    const int gold = client->Game->PlayerGold();
    // One array object is passed twice and pays 50 once. The array parsed afterwards has the same
    // text but is another object, so it pays again and the total is 100. Code that copies or
    // reparses an answer before granting it would lose this protection.
    const JRef<JArray> results = JArray::Parse("[[1001, 50]]");
    client->IAP->UpdateResults(results, false);
    client->IAP->UpdateResults(results, false);
    EXPECT_EQ(client->Game->PlayerGold(), gold + 50);
    client->IAP->UpdateResults(JArray::Parse("[[1001, 50]]"), false);
    EXPECT_EQ(client->Game->PlayerGold(), gold + 100) << "another answer with the same goods";
}

// The packaged list of offline products, as a build that carries one has it.
constexpr const char* OFFLINE_LIST = R"([
    {"id": 11, "name": "coins", "googlePlayID": "offline.coins", "usPrice": 0.99, "cnPrice": 6,
     "order": 2, "payload": [[1001, 300]], "info": {"name": "N", "desc": "D", "img": "Coins", "type": 0}},
    {"id": 12, "name": "noads", "googlePlayID": "offline.noads", "usPrice": 2.5, "cnPrice": 18,
     "order": 1, "payload": [[5000, 1]], "info": {"type": 1}}])";

class OfflineShopTest : public GrantTest {
protected:
    void SetUp() override {
        // The list has to be on disk before the base SetUp starts the client. The two frames after
        // it let the products arrive before a test reads them.
        content.Write("OfflineIAP.json", OFFLINE_LIST);
        GrantTest::SetUp();
        Step(2);
    }
    // The language is static and outlives the fixture, so a test that switched it would change the
    // prices seen by the next one.
    void TearDown() override { Localization::SetLanguage(LanguageEnum::en); }
};

TEST_F(OfflineShopTest, OfflineProductsComeFromThePackagedListAndGoStraightToTheHost) {
    ASSERT_EQ(client->IAP->Products.size(), 2u);
    // Product 12 comes first because its "order" is 1 and that of product 11 is 2. Neither the id
    // nor the place in the file decides.
    EXPECT_EQ(client->IAP->GetProductList().front().ID, 12);
    EXPECT_TRUE(client->IAP->Products.at(11).PayOrder.isOffine);

    JRef<JArray> goods;
    // The handler runs during the following frames. The goods are the product's payload times a
    // count of 1, so 300 stays 300.
    client->IAP->Products.at(11).Consumable([&](const JRef<JArray>& results) { goods = results; });
    Step(2);
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->ToString(), "[[1001,300]]");
    ASSERT_EQ(host->Orders().size(), 1u);
    // The whole text is compared, which fixes the key order and the number format: a cnPrice of 6
    // is sent as 6.0. An offline order has no orderId, since no service created one.
    EXPECT_EQ(host->Orders()[0],
              R"({"id":11,"name":"coins","storeID":"offline.coins","uid":")" +
                  KPlugin::KGameCenter::KGameCenter::CurUid() +
                  R"(","usPrice":0.99,"cnPrice":6.0,"count":1,"desc":"D","type":0})");
}

TEST_F(OfflineShopTest, APriceIsInDollarsOrInYuanInSimplifiedChinese) {
    // One reference serves for all the languages, which shows that LocalPrice works out its text
    // on each call and stores none. Traditional Chinese (zht) gets dollars like English; only zh
    // gets yuan.
    const IAPProduct& coins = client->IAP->Products.at(11);
    Localization::SetLanguage(LanguageEnum::en);
    EXPECT_EQ(coins.LocalPrice(), "$0.99");
    EXPECT_EQ(client->IAP->Products.at(12).LocalPrice(), "$2.5");
    Localization::SetLanguage(LanguageEnum::zh);
    EXPECT_EQ(coins.LocalPrice(), "￥6");
    Localization::SetLanguage(LanguageEnum::zht);
    EXPECT_EQ(coins.LocalPrice(), "$0.99");
}

TEST_F(OfflineShopTest, OnlyProductsThatAreNotConsumableAreRestored) {
    JRef<JArray> restored;
    bool answered = false;
    client->IAP->Products.at(12).Restore([&](const JRef<JArray>& goods) {
        answered = true;
        restored = goods;
    });
    Step(2);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->ToString(), "[[5000,1]]");
    EXPECT_EQ(host->Restores().size(), 1u);

    // No frame is stepped after this Restore: for a consumable product the handler is called with
    // null before Restore returns. The array kept from the first restore is overwritten, so the
    // null check proves that the handler passed it.
    answered = false;
    client->IAP->Products.at(11).Restore([&](const JRef<JArray>& goods) {
        answered = true;
        restored = goods;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(restored);
    EXPECT_TRUE(log.Contains("This Product is Consumable, can not restore!"));
    EXPECT_EQ(host->Restores().size(), 1u) << "the host is not asked";

    host->Settings().restore = Host::Outcome::Fail;
    client->IAP->Products.at(12).Restore([&](const JRef<JArray>& goods) { restored = goods; });
    Step(2);
    EXPECT_FALSE(restored);
}

TEST_F(OfflineShopTest, AnOfflineListThatIsNotAnArrayListsNothing) {
    // SetUp has already loaded two products, so the empty list at the end shows that a bad file
    // clears them and does not keep the old ones. The callback still runs, and before
    // UpdateProducts returns, so a caller waiting for the refresh is not left hanging.
    content.Write("OfflineIAP.json", R"({"id": 11})");
    bool refreshed = false;
    client->IAP->UpdateProducts([&] { refreshed = true; });
    EXPECT_TRUE(refreshed);
    EXPECT_TRUE(client->IAP->Products.empty());
}

}  // namespace
}  // namespace GameClient
