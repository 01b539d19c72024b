// What the shop lists, against the local service's catalogue: the gift by its three conditions,
// the remove-adverts product by the player's adverts and VIP state, the products by their order
// index, and the list again after a purchase, which shows the gift whenever it is not over.
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <string>
#include <vector>

#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "screens/propshop/ShopList.h"
#include "tests/screens/propshop/support/ShopFixture.h"

namespace {

using Items = std::vector<std::string>;

// The service's own catalogue sells coins (1, 2), removing adverts (3), a props pack (9) and
// bottles (10) in the shop; VIP, the piggy bank and the two packs are sold elsewhere.
const Items ALL_PRODUCTS{"1", "2", "3", "9", "10"};
const Items WITHOUT_REMOVE_ADS{"1", "2", "9", "10"};

Items Listed(const Items& products, bool gift) {
    Items items;
    if (gift) items.push_back("LimitGift");
    items.push_back("Ads");
    items.insert(items.end(), products.begin(), products.end());
    items.push_back("ReStore");
    return items;
}

Items Describe(const UI::ScrollerData& data) {
    Items items;
    for (const std::any& item : *data) {
        if (const auto* name = std::any_cast<std::string>(&item))
            items.push_back(*name);
        else if (const auto* product = std::any_cast<GameClient::IAPProduct>(&item))
            items.push_back(std::to_string(product->ID));
    }
    return items;
}

struct ListCase {
    const char* name;
    bool supportIAP;
    bool giftOver;
    bool introduced;
    bool noAds;
    bool vip;
    bool gift;           // listed when the shop opens
    bool giftRefreshed;  // listed after a purchase
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class ShopList : public TestSupport::ShopFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ShopList, ListsTheGiftTheVideoTheProductsAndRestore) {
    const ListCase& c = GetParam();
    SupportIAP(c.supportIAP);
    ASSERT_NO_FATAL_FAILURE(OpenShopGame());
    GameClient::GameModule& game = *Game().Game;
    game.SetIsTimeLimitRewardShow(c.giftOver);
    game.SetIsFirstLimitShow(!c.introduced);
    game.IsNoADS = c.noAds;
    Game().Player->SetIsVip(c.vip);

    UI::ShopPropDialog& shop = OpenShop();
    const Items& products = c.noAds || c.vip ? WITHOUT_REMOVE_ADS : ALL_PRODUCTS;
    EXPECT_EQ(Describe(shop.scroller->Data), Listed(products, c.gift));
    EXPECT_EQ(shop.showProducts->size(), products.size());

    shop.Refresh();
    EXPECT_EQ(Describe(shop.scroller->Data), Listed(products, c.giftRefreshed));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShopList,
    ::testing::Values(ListCase{"Everything", true, false, true, false, false, true, true},
                      ListCase{"NoPurchases", false, false, true, false, false, false, true},
                      ListCase{"GiftOver", true, true, true, false, false, false, false},
                      ListCase{"GiftNotIntroduced", true, false, false, false, false, false, true},
                      ListCase{"AdvertsRemoved", true, false, true, true, false, true, true},
                      ListCase{"Vip", true, false, true, false, true, true, true},
                      ListCase{"GiftOverForAVip", true, true, true, true, true, false, false}),
    [](const auto& named) { return std::string(named.param.name); });

}  // namespace
