// The prop offer on the packaged template, over a built level: the price of each count, buying,
// the refusals, the video piece, the stopped game time and the time-limited gift's first turn.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "client/modules/ItemTypes.h"
#include "engine/core/World.h"
#include "host/HostSettings.h"
#include "screens/level/offers/BuyPropDialog.h"
#include "tests/screens/level/offers/OfferTestSupport.h"

namespace {

using GameClient::PropItemType;
using KPlugin::Localization::LocalizedUtil;
using UI::BuyPropDialog;

// Opens the prop dialog over a built level, changes the count, pays with coins or a video, and
// reads the result from the purse, the last toast and the dialog on top. SetUp has the level open
// before a test body starts, so the bodies only set the purse and the host before they call Open.
// The dialog is pooled: its count outlives a showing, and a reference to it still serves after
// Back. Game time stands still while it is open, so the tests wait in frames with Step.
class PropOffer : public TestSupport::OfferFixture {
protected:
    void SetUp() override {
        // A fatal assertion leaves only the function it stands in, so the wrapper is what stops
        // this setup from going on to OpenLevel after a failed menu.
        ASSERT_NO_FATAL_FAILURE(OfferFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(OpenLevel());
    }

    BuyPropDialog& Open(PropItemType type) {
        BuyPropDialog::Show(type);
        Step();
        BuyPropDialog* dialog = Top<BuyPropDialog>();
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // reference. GoogleTest reports the exception as a failure of the test.
        if (!dialog) throw std::logic_error("the prop offer did not open");
        return *dialog;
    }

    int Count(PropItemType type) {
        switch (type) {
            case PropItemType::Prop_Trans:
                return Purse().PropTransNum();
            case PropItemType::Prop_Magic:
                return Purse().PropMagicNum();
            // Every kind without a case of its own is read from the revoke count, so a new kind of
            // prop needs its own line here.
            default:
                return Purse().PropRevokeNum();
        }
    }
};

// What `pieces` of a prop cost, how the price line reads, and whether buying goes through.
struct PriceCase {
    const char* name;
    PropItemType type;
    int pieces;
    int gold;
    // The total for all pieces, not the price of one. A piece costs 50 for Prop_Revoke, 80 for
    // Prop_Trans and 120 for Prop_Magic, so three Prop_Trans make 240.
    int cost;
    bool affordable;
};

void PrintTo(const PriceCase& c, std::ostream* out) { *out << c.name; }

class PropPrice : public PropOffer, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PropPrice, ChargesPricePerPieceOrRefuses) {
    const PriceCase& c = GetParam();
    Purse().SetPlayerGold(c.gold);
    const int before = Count(c.type);
    BuyPropDialog& dialog = Open(c.type);
    // The dialog starts at one piece, so the loop begins at 1: three pieces take two taps.
    for (int i = 1; i < c.pieces; ++i) TapOnTop("Content/BtnAdd");
    EXPECT_EQ(dialog.cost, c.cost);
    EXPECT_EQ(dialog.PropNums->GetText(), std::to_string(c.pieces));
    // The line is given both the cost and the purse; only the text key depends on whether the
    // purse covers the cost. ThreeShufflesShort is written with 240 and 239.
    EXPECT_EQ(
        dialog.CoinNums->GetText(),
        LocalizedUtil::T(c.affordable ? "BuyPronDialog_RefreshInfo2" : "BuyPronDialog_RefreshInfo1",
                         {c.cost, c.gold}));
    TapOnTop("Content/BtnBuy");
    Step();
    // TwoAutoFinishes goes from 1000 to 760, while ThreeShufflesShort keeps its 239.
    EXPECT_EQ(Purse().PlayerGold(), c.affordable ? c.gold - c.cost : c.gold);
    EXPECT_EQ(Count(c.type), before + (c.affordable ? c.pieces : 0));
    EXPECT_EQ(LastTip(),
              Text(c.affordable ? "BuyPronDialog_BuySuccess" : "BuyPronDialog_CoinNotEnough"));
    EXPECT_EQ(Top<BuyPropDialog>() == nullptr, c.affordable) << "a refusal leaves the offer open";
}

INSTANTIATE_TEST_SUITE_P(
    Offers, PropPrice,
    ::testing::Values(PriceCase{"OneUndo", PropItemType::Prop_Revoke, 1, 50, 50, true},
                      PriceCase{"OneUndoShort", PropItemType::Prop_Revoke, 1, 49, 50, false},
                      PriceCase{"ThreeShuffles", PropItemType::Prop_Trans, 3, 240, 240, true},
                      PriceCase{"ThreeShufflesShort", PropItemType::Prop_Trans, 3, 239, 240, false},
                      PriceCase{"TwoAutoFinishes", PropItemType::Prop_Magic, 2, 1000, 240, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PropOffer, CountStaysAtLeastOneAndIsKeptBetweenShowings) {
    // With an empty purse the count can still be raised and lowered; only buying depends on the
    // coins.
    Purse().SetPlayerGold(0);
    BuyPropDialog& dialog = Open(PropItemType::Prop_Magic);
    TapOnTop("Content/BtnMinus");
    EXPECT_EQ(dialog.num, 1);
    EXPECT_EQ(dialog.cost, 120);
    TapOnTop("Content/BtnAdd");
    TapOnTop("Content/BtnAdd");
    TapOnTop("Content/BtnMinus");
    // The count went from 1 to 3 and back to 2.
    EXPECT_EQ(dialog.num, 2);
    Menu().Back(false);
    BuyPropDialog& again = Open(PropItemType::Prop_Revoke);
    EXPECT_EQ(&again, &dialog) << "the pooled dialog is shown again";
    EXPECT_EQ(again.num, 2);
    // The count of 2 is kept, but the price is that of Prop_Revoke: 2 times 50, not 2 times 120.
    EXPECT_EQ(again.cost, 100) << "priced for the prop now offered";
}

TEST_F(PropOffer, ShowsTheOfferedPropsIcon) {
    for (const auto& [type, icon] : {std::pair{PropItemType::Prop_Revoke, "Icon_Revoke"},
                                     std::pair{PropItemType::Prop_Trans, "Icon_Trans"},
                                     std::pair{PropItemType::Prop_Magic, "Icon_Magic"}}) {
        BuyPropDialog& dialog = Open(type);
        EXPECT_EQ(dialog.PropImg->SpriteName(), icon);
        EXPECT_FLOAT_EQ(dialog.PropImg->GetNode()->LocalScale().x, 1.3f);
        // Closed before the next kind is offered, so each icon is set by a showing of its own.
        Menu().Back(false);
    }
}

TEST_F(PropOffer, BuyButtonTurnsUsableOnceThePurseCoversThePrice) {
    Purse().SetPlayerGold(100);
    BuyPropDialog& dialog = Open(PropItemType::Prop_Magic);
    // Kept across both showings, which works because the pool hands out the same dialog again.
    Engine::Graphic* look = dialog.BtnBuy->TargetGraphic();
    EXPECT_TRUE(look->IsGrey()) << "120 coins are more than the purse holds";
    Menu().Back(false);
    // Exactly the price of one piece, so a purse that just matches the price must be enough.
    Purse().SetPlayerGold(120);
    Open(PropItemType::Prop_Magic);
    EXPECT_FALSE(look->IsGrey());
    EXPECT_TRUE(dialog.BtnBuy->Interactable());
}

TEST_F(PropOffer, GameTimeStandsStillWhileOpen) {
    Open(PropItemType::Prop_Trans);
    EXPECT_FLOAT_EQ(Engine::Time().TimeScale(), 0);
    TapOnTop("Content/BtnClose");
    Step();
    EXPECT_EQ(Top<BuyPropDialog>(), nullptr);
    EXPECT_FLOAT_EQ(Engine::Time().TimeScale(), 1);
}

struct VideoCase {
    const char* name;
    Host::Outcome outcome;
    bool granted;
};

void PrintTo(const VideoCase& c, std::ostream* out) { *out << c.name; }

class PropForVideo : public PropOffer, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(PropForVideo, GrantsOnePieceForAWatchedVideo) {
    const VideoCase& c = GetParam();
    host->Settings().video = c.outcome;
    // Enough for the two pieces chosen below, 2 times 80, so an unchanged 300 shows that no coins
    // were taken.
    Purse().SetPlayerGold(300);
    const int before = Purse().PropTransNum();
    Open(PropItemType::Prop_Trans);
    // Raises the count to 2, so that a grant of one piece can be told from a grant of the count
    // chosen.
    TapOnTop("Content/BtnAdd");
    TapOnTop("Content/BtnAds");
    // The host answers in real frames while the game time stands still.
    Step(3);
    EXPECT_EQ(Purse().PropTransNum(), before + (c.granted ? 1 : 0))
        << "one piece whatever the count chosen";
    EXPECT_EQ(Purse().PlayerGold(), 300);
    EXPECT_EQ(Top<BuyPropDialog>() == nullptr, c.granted);
    if (c.granted) {
        EXPECT_EQ(LastTip(), Text("GamePauseDialog_GetSuccess"));
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, PropForVideo,
                         ::testing::Values(VideoCase{"Watched", Host::Outcome::Succeed, true},
                                           VideoCase{"Cancelled", Host::Outcome::Cancel, false},
                                           VideoCase{"Failed", Host::Outcome::Fail, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PropOffer, NoVideoReadyGrantsNothing) {
    host->Settings().videoReady = false;
    const int before = Purse().PropRevokeNum();
    Open(PropItemType::Prop_Revoke);
    TapOnTop("Content/BtnAds");
    Step(3);
    EXPECT_EQ(Purse().PropRevokeNum(), before);
    // The offer stays open, so the player can still buy with coins.
    EXPECT_NE(Top<BuyPropDialog>(), nullptr);
}

TEST_F(PropOffer, FirstTurnGoesToTheTimeLimitedGiftWhenItIsDue) {
    // These three settings together make the gift due; the last of them is used up by the first
    // call to Show.
    GameClient::Client::Ins()->Config.SupportIAP = true;
    Purse().SetIsTimeLimitRewardShow(false);
    Purse().SetIsFirstLimitShow(true);
    // Show is called directly, because Open throws when the prop dialog does not come up, which is
    // what is expected here.
    BuyPropDialog::Show(PropItemType::Prop_Magic);
    Step();
    EXPECT_EQ(Top<BuyPropDialog>(), nullptr) << "the gift's turn";
    EXPECT_FALSE(Purse().isFirstLimitShow());
    BuyPropDialog::Show(PropItemType::Prop_Magic);
    Step();
    EXPECT_NE(Top<BuyPropDialog>(), nullptr) << "every later tap offers the prop";
}

}  // namespace
