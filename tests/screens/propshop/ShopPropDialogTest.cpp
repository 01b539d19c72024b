// The shop dialog on its packaged template against the local service: its two pages, the props
// for coins, restoring, and the level clock that stands still while the shop is open over a level.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "host/HostSettings.h"
#include "screens/tips/WaitingDialog.h"
#include "tests/client/modules/support/ModulesFixture.h"
#include "tests/screens/propshop/support/ShopFixture.h"

namespace {

using GameClient::PropItemType;
using UI::ShopPropDialog;

class ShopDialog : public TestSupport::ShopFixture {
protected:
    // Runs the game setup for every test here, which is why tests that need another catalogue
    // cannot build on this class.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenShopGame()); }

    GameClient::GameModule& Purse() { return *Game().Game; }
};

TEST_F(ShopDialog, TheTabsShowOnePageAtATimeAndAShopOpenedAgainStartsOnTheProducts) {
    ShopPropDialog& shop = OpenShop();
    EXPECT_TRUE(shop.ShopPanel->ActiveSelf());
    EXPECT_FALSE(shop.CoinPanel->ActiveSelf());

    TapOnTop("Content/CoinBtn");
    EXPECT_FALSE(shop.ShopPanel->ActiveSelf());
    EXPECT_TRUE(shop.CoinPanel->ActiveSelf());
    EXPECT_FALSE(shop.CoinBtn->Interactable()) << "the tab shown is not tappable";
    // The tab's button is no longer interactable, so this tap must neither switch back nor hide
    // the page.
    TapOnTop("Content/CoinBtn");
    EXPECT_TRUE(shop.CoinPanel->ActiveSelf()) << "tapping the tab shown changes nothing";

    TapOnTop("Content/BtnClose");
    Step();
    EXPECT_EQ(ShopPropDialog::Ins(), nullptr);
    // The checks go on with the new reference, since the first one belongs to the shop that was
    // closed.
    ShopPropDialog& again = OpenShop();
    EXPECT_TRUE(again.ShopPanel->ActiveSelf());
    EXPECT_FALSE(again.CoinPanel->ActiveSelf());
    EXPECT_FALSE(again.ShopBtn->Interactable());
    EXPECT_TRUE(again.CoinBtn->Interactable());
}

struct PropCase {
    const char* name;
    // Row name, inserted between "Content/CoinPanel/" and "/BtnBuy" to reach the row's buy button.
    const char* button;
    PropItemType type;
    int price;
};

void PrintTo(const PropCase& c, std::ostream* out) { *out << c.name; }

class PropForCoins : public ShopDialog, public ::testing::WithParamInterface<PropCase> {
protected:
    // Maps a prop type to its count in the purse. The default branch returns the undo count, so a
    // new type needs its own case or it would be measured by the wrong prop.
    int Count(PropItemType type) {
        switch (type) {
            case PropItemType::Prop_Trans:
                return Purse().PropTransNum();
            case PropItemType::Prop_Magic:
                return Purse().PropMagicNum();
            case PropItemType::Prop_Bottle:
                return Purse().PropBottleNum();
            default:
                return Purse().PropRevokeNum();
        }
    }
};

TEST_P(PropForCoins, SellsOnePieceAtItsPriceOrSaysTheCoinsAreShort) {
    const PropCase& c = GetParam();
    OpenShop();
    TapOnTop("Content/CoinBtn");
    // Created after the shop is open, so it counts just the refreshes caused by the two taps that
    // follow.
    TestSupport::EventCounter refreshes(GameClient::GameModuleEvents::EventOnRefreshPropNum);

    // One coin short, for example 49 for the undo prop at 50. The refusal must leave the count,
    // the coins and the refresh event untouched.
    Purse().SetPlayerGold(c.price - 1);
    const int before = Count(c.type);
    TapOnTop(std::string("Content/CoinPanel/") + c.button + "/BtnBuy");
    EXPECT_EQ(TipText(), Text("UI_COIN_NOT_ENOUGH"));
    EXPECT_EQ(Count(c.type), before);
    EXPECT_EQ(Purse().PlayerGold(), c.price - 1);
    EXPECT_EQ(refreshes.count, 0);

    // Exactly the price is enough: the purse goes to 0, one piece is added and one refresh is
    // raised.
    Purse().SetPlayerGold(c.price);
    TapOnTop(std::string("Content/CoinPanel/") + c.button + "/BtnBuy");
    EXPECT_EQ(TipText(), Text("UI_BUYPROPDIALOG_BTNOK"));
    EXPECT_EQ(Count(c.type), before + 1);
    EXPECT_EQ(Purse().PlayerGold(), 0);
    EXPECT_EQ(refreshes.count, 1);

    // Reads the label from the row itself, so a price changed in the template but not in the code,
    // or the other way round, fails here.
    const std::string cost =
        FindOnTop(std::string("Content/CoinPanel/") + c.button + "/BtnBuy/Cost")
            ->GetComponent<Engine::Text>()
            ->GetText();
    EXPECT_EQ(cost, std::to_string(c.price)) << "the page shows the price it charges";
}

INSTANTIATE_TEST_SUITE_P(
    Props, PropForCoins,
    ::testing::Values(PropCase{"Undo", "RowRevoke", PropItemType::Prop_Revoke, 50},
                      PropCase{"Shuffle", "RowShuffling", PropItemType::Prop_Trans, 80},
                      PropCase{"MagicWand", "RowMagic", PropItemType::Prop_Magic, 120},
                      PropCase{"Bottle", "RowBottle", PropItemType::Prop_Bottle, 150}),
    [](const auto& named) { return std::string(named.param.name); });

struct RestoreCase {
    const char* name;
    const char* products;  // the service's catalogue, or null for its own
    Host::Outcome host;
    // How many restore requests the host must have received by the end.
    int restoreCalls;
    const char* tipKey;  // or null
    bool advertsRemoved;
};

void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.name; }

// Derives from ShopFixture and not from ShopDialog, whose SetUp would open the game before the
// test could write its own catalogue and choose the host's answer.
class Restore : public TestSupport::ShopFixture,
                public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(Restore, AsksForEachNonConsumableAndGrantsWhatComesBack) {
    const RestoreCase& c = GetParam();
    // Written before OpenShopGame, so that the service already has this catalogue when the game
    // starts.
    if (c.products) serviceFolder.Write("products.json", c.products);
    host->Settings().restore = c.host;
    ASSERT_NO_FATAL_FAILURE(OpenShopGame());
    OpenShop();
    const std::size_t depth = Depth();

    // The two checks after this call run before any Step, so the waiting indicator must be gone by
    // the time the handler returns. The grant and the tip are looked at only after five more
    // steps.
    ShopPropDialog::Ins()->OnReStoreBtnClick();
    EXPECT_EQ(Depth(), depth) << "the waiting indicator has gone again";
    EXPECT_EQ(UI::WaitingDialog::Ins(), nullptr);
    Step(5);
    EXPECT_EQ(static_cast<int>(host->Restores().size()), c.restoreCalls);
    // A case without a key expects an empty tip: with nothing to restore the player is told
    // nothing.
    EXPECT_EQ(TipText(), c.tipKey ? Text(c.tipKey) : std::string());
    EXPECT_EQ(Game().Game->IsNoADS, c.advertsRemoved);
    EXPECT_EQ(Depth(), depth) << "the shop stays open";
}

TEST_F(ShopDialog, ASecondRestoreInOneRunGrantsAgain) {
    OpenShop();
    for (int restore = 1; restore <= 2; ++restore) {
        SCOPED_TRACE(restore);
        // Cleared in each round, so that a true afterwards can come only from that round's restore
        // and not from the one before.
        Game().Game->IsNoADS = false;
        ShopPropDialog::Ins()->OnReStoreBtnClick();
        Step(5);
        EXPECT_TRUE(Game().Game->IsNoADS);
    }
}

// Both products have type 0, and the case using them expects the host to receive no restore
// request.
constexpr const char* ONLY_CONSUMABLES = R"([
    {"id": 1, "name": "coins", "payload": [[1001, 1000]], "info": {"type": 0, "ptype": 0}, "order": 1},
    {"id": 2, "name": "pack", "payload": [[2000, 5]], "info": {"type": 0, "ptype": 4}, "order": 2}])";

// The service's own catalogue leads to a single request. Its outcome decides between the flag set
// with one tip and the flag left alone with another.
INSTANTIATE_TEST_SUITE_P(Cases, Restore,
                         ::testing::Values(RestoreCase{"NothingToRestore", ONLY_CONSUMABLES,
                                                       Host::Outcome::Succeed, 0, nullptr, false},
                                           RestoreCase{"AdvertsRemovedAgain", nullptr,
                                                       Host::Outcome::Succeed, 1,
                                                       "UI_REMOVEADSDIALOG_BTNRETRIAL_1", true},
                                           RestoreCase{"StoreRefuses", nullptr, Host::Outcome::Fail,
                                                       1, "UI_REMOVEADSDIALOG_BTNRETRIAL", false}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(ShopDialog, BeforeTheFirstListRestoreDoesNothing) {
    // Shown directly and without a Step, to catch the dialog before its product list has arrived.
    ShopPropDialog::Show();
    ShopPropDialog& shop = *ShopPropDialog::Ins();
    // Precondition of the test: once the list is there, restore takes its normal path and the
    // checks below would mean something else.
    ASSERT_FALSE(shop.showProducts.has_value()) << "the list is still on its way";
    const std::size_t depth = Depth();
    shop.OnReStoreBtnClick();
    Step(3);
    EXPECT_EQ(Depth(), depth);
    EXPECT_TRUE(host->Restores().empty());
}

TEST_F(ShopDialog, TheLevelClockStandsStillWhileTheShopIsOpenOverALevel) {
    OpenLevel();
    Game().Level->IsLevelStart = true;
    // Makes sure the clock runs before the shop opens; otherwise the stop below would be no
    // evidence.
    ASSERT_TRUE(Game().Level->ClockRuns());

    OpenShop();
    EXPECT_FALSE(Game().Level->ClockRuns());
    EXPECT_GT(Engine::Time().TimeScale(), 0) << "only the level clock stops";
    // The back key has to release the level clock as well, or the level would go on with a frozen
    // timer.
    PressBack();
    EXPECT_EQ(ShopPropDialog::Ins(), nullptr) << "the back key closes the shop";
    EXPECT_TRUE(Game().Level->ClockRuns());

    // A level clock stopped before the shop opened stays stopped when it closes.
    Game().Level->IsLevelStart = false;
    OpenShop();
    PressBack();
    // Closing gives back the state found at opening. A close that simply started the clock would
    // pass the first half of this test and fail here.
    EXPECT_FALSE(Game().Level->ClockRuns());
}

}  // namespace
