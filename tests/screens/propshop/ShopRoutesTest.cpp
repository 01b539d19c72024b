// The routes into the shop and the coin-video dialog, by whether purchases are offered: the home
// screen's video and shop buttons and the coin counter's add buttons (the home's coin button is
// in the home screen's own tests).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "screens/currency/CoinDiamond.h"
#include "tests/screens/propshop/support/ShopFixture.h"

namespace {

struct RouteCase {
    const char* name;
    bool supportIAP;
    // A tap on the home screen's node at this path, or else a call on the home's coin counter.
    const char* homePath;
    void (UI::CoinDiamond::*counterButton)();
    const char* opens;
};

void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }

class ShopRoute : public TestSupport::ShopFixture,
                  public ::testing::WithParamInterface<RouteCase> {};

TEST_P(ShopRoute, OpensTheShopWherePurchasesAreOfferedAndTheVideoElsewhere) {
    const RouteCase& c = GetParam();
    SupportIAP(c.supportIAP);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    if (c.homePath) {
        TapOnTop(c.homePath);
    } else {
        ASSERT_NE(UI::CoinDiamond::Ins(), nullptr);
        (UI::CoinDiamond::Ins()->*c.counterButton)();
    }
    Step();
    ASSERT_NE(TopScreen(), nullptr);
    EXPECT_EQ(TopScreen()->Name(), c.opens);
}

using UI::CoinDiamond;

INSTANTIATE_TEST_SUITE_P(
    Routes, ShopRoute,
    ::testing::Values(
        RouteCase{"HomeVideo", true, "Main/Left/BtnVideo", nullptr, "AddDiamondDialog"},
        RouteCase{"HomeShop", true, "Main/Right/BtnShop", nullptr, "ShopPropDialog"},
        RouteCase{"CounterCoins", false, nullptr, &CoinDiamond::BtnAddCoin, "ShopPropDialog"},
        RouteCase{"CounterDiamondsWithPurchases", true, nullptr, &CoinDiamond::BtnAddDiamond,
                  "ShopPropDialog"},
        RouteCase{"CounterDiamondsWithout", false, nullptr, &CoinDiamond::BtnAddDiamond,
                  "AddDiamondDialog"}),
    [](const auto& named) { return std::string(named.param.name); });

}  // namespace
