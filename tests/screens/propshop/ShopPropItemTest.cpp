// The shop's list cell on its packaged template, bound to each kind of item the list holds: what
// each kind shows, and that a cell recycled from any kind to any other looks exactly like a fresh
// cell of the second kind.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "client/modules/GameModule.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/time/SUtility.h"
#include "net/resources/UResources.h"
#include "screens/propshop/ShopList.h"
#include "screens/propshop/ShopPropItem.h"
#include "tests/screens/propshop/support/ShopFixture.h"

namespace {

using UI::ShopPropItem;

// Products of the service's own catalogue.
constexpr int COINS = 1;
constexpr int REMOVE_ADS = 3;
// Never bound by its number in these tests: the "LimitGift" item leads the cell to this product.
constexpr int TIME_LIMIT_PACK = 8;
constexpr int PROPS_PACK = 9;
constexpr int BOTTLES = 10;

class ShopCell : public TestSupport::ShopFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenShopGame());
        // The remove-adverts cell then shows its buy button unusable, which no other kind may
        // inherit.
        Game().Game->IsNoADS = true;
    }

    // Puts the cell under the menu's node and steps once before handing it out. A missing template
    // throws, because a function returning a reference has no null to report.
    ShopPropItem& NewCell() {
        const auto layout = KPlugin::Update::UResources::Load<Engine::Template>("UI/ShopPropItem");
        if (!layout) throw std::logic_error("no \"UI/ShopPropItem\"");
        Engine::Node* node = Engine::Instantiate(*layout, Menu().GetNode());
        Step();
        return *node->GetComponent<ShopPropItem>();
    }

    // Builds the item as the list holds it: a std::string for the three named kinds, otherwise a
    // copy of the product with that ID. An unknown ID throws from at(), and text that is no number
    // throws from stoi.
    std::any Item(const std::string& kind) {
        if (kind == "LimitGift" || kind == "Ads" || kind == "ReStore") return kind;
        return Game().IAP->Products.at(std::stoi(kind));
    }

    void Bind(ShopPropItem& cell, const std::string& kind) {
        UI::SimpleViewHolder holder;
        cell.UpdateCell(holder, Item(kind));
    }

    // Everything a player could see of the cell, node by node.
    static std::string Looks(const Engine::Node& node, const std::string& path = "") {
        std::ostringstream out;
        // A hidden node is written with its name and nothing below it, so leftovers a player
        // cannot see do not count as a difference.
        out << path << node.Name() << (node.ActiveSelf() ? "" : " hidden");
        if (node.ActiveSelf()) {
            if (const auto* text = node.GetComponent<Engine::Text>())
                out << " \"" << text->GetText() << '"';
            if (const auto* image = node.GetComponent<Engine::UiImage>()) {
                const Engine::Color tint = image->GetColor();
                out << " [" << image->SpriteName() << (image->Enabled() ? "" : " off") << ' '
                    << tint.r << ',' << tint.g << ',' << tint.b << ']';
            }
            if (const auto* button = node.GetComponent<Engine::Button>())
                out << (button->Interactable() ? "" : " unusable");
            // The scale belongs to the look because the gift shrinks its props to 0.8, and a
            // recycled cell has to undo that.
            const Engine::Vector3 scale = node.LocalScale();
            out << " x" << scale.x << ',' << scale.y << ',' << scale.z << '\n';
            // Goes down depth first with the path growing by one name per level, so a mismatch
            // tells where in the cell it lies.
            for (const Engine::Node* child : node.Children())
                out << Looks(*child, path + node.Name() + "/");
        } else {
            out << '\n';
        }
        return out.str();
    }

    // A null reference counts as not shown. Only the node's own flag is read, so a part under a
    // hidden parent still counts as shown.
    static bool Shown(const Engine::Ref<Engine::Node>& node) { return node && node->ActiveSelf(); }
    template <typename T>
    static bool Shown(const Engine::Ref<T>& part) {
        return part && part->GetNode()->ActiveSelf();
    }
    // Returned as a set, so that a comparison fails on a part too many as well as on a missing
    // one.
    static std::set<std::string> ShownParts(const ShopPropItem& cell) {
        std::set<std::string> shown;
        const auto add = [&](const char* name, bool on) {
            if (on) shown.insert(name);
        };
        add("GoIcon", Shown(cell.GoIcon));
        add("GoTimeLimit", Shown(cell.GoTimeLimit));
        add("TxLimitTime", Shown(cell.TxLimitTime));
        add("ItemCountText", Shown(cell.ItemCountText));
        add("GoGiftPackage", Shown(cell.GoGiftPackage));
        add("Buy", Shown(cell.Buy));
        add("AdsBtn", Shown(cell.AdsBtn));
        add("RestoreBtn", Shown(cell.RestoreBtn));
        return shown;
    }
};

// Covers each branch a cell can be bound to; the recycling test pairs every entry with every other
// and with itself.
const std::vector<std::string> KINDS{std::to_string(COINS),
                                     std::to_string(PROPS_PACK),
                                     std::to_string(REMOVE_ADS),
                                     std::to_string(BOTTLES),
                                     "Ads",
                                     "ReStore",
                                     "LimitGift"};

TEST_F(ShopCell, EachKindShowsItsOwnPartsAndTexts) {
    struct Case {
        std::string kind;
        std::set<std::string> shown;
        std::string count;  // ItemCountText
        // Checked for all kinds, even those that hide the buy button.
        bool buyUsable;
        bool background;
    };
    const std::string noAds = Text("UI_SHOPDIALOG_NOADS_TEXT");
    // Only the remove-adverts row expects an unusable button, because SetUp marks the adverts as
    // already removed. Only restore expects the background off.
    const std::vector<Case> cases{
        {std::to_string(COINS), {"GoIcon", "ItemCountText", "Buy"}, "x1000", true, true},
        {std::to_string(PROPS_PACK), {"GoIcon", "GoGiftPackage", "Buy"}, "", true, true},
        {std::to_string(REMOVE_ADS), {"GoIcon", "ItemCountText", "Buy"}, noAds, false, true},
        {std::to_string(BOTTLES), {"GoIcon", "ItemCountText", "Buy"}, "x5", true, true},
        {"Ads", {"GoIcon", "ItemCountText", "AdsBtn"}, "x100", true, true},
        {"ReStore", {"RestoreBtn"}, "", true, false},
        {"LimitGift", {"GoTimeLimit", "TxLimitTime", "GoGiftPackage", "Buy"}, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ShopPropItem& cell = NewCell();
        Bind(cell, c.kind);
        EXPECT_EQ(ShownParts(cell), c.shown);
        // The text is compared just where it is visible; the empty strings in the other rows are
        // not checked.
        if (c.shown.count("ItemCountText")) {
            EXPECT_EQ(cell.ItemCountText->GetText(), c.count);
        }
        EXPECT_EQ(cell.BuyBtn->Interactable(), c.buyUsable);
        EXPECT_EQ(cell.GetNode()->GetComponent<Engine::UiImage>()->Enabled(), c.background);
    }
}

TEST_F(ShopCell, AProductShowsItsPicturePriceAndContents) {
    ShopPropItem& coins = NewCell();
    Bind(coins, std::to_string(COINS));
    EXPECT_EQ(coins.imgIcon->SpriteName(), "Icon_Coin_3");
    EXPECT_EQ(coins.txtPrice->GetText(), "$0.99");
    ASSERT_TRUE(coins.data.has_value());
    EXPECT_EQ(coins.data->ID, COINS);

    ShopPropItem& pack = NewCell();
    Bind(pack, std::to_string(PROPS_PACK));
    EXPECT_EQ(pack.GiftPackageItemRevokeText->GetText(), "5");
    EXPECT_EQ(pack.GiftPackageItemMagicText->GetText(), "5");
    EXPECT_EQ(pack.GiftPackageItemShufflingText->GetText(), "5");
    // Looks at the text's parent, since the whole entry has to disappear and not only its number.
    EXPECT_FALSE(pack.GiftPackageBottleText->GetNode()->Parent()->ActiveSelf())
        << "the pack has no bottles";
}

TEST_F(ShopCell, TheGiftSellsTheTimeLimitedPackAndCountsDown) {
    // The gift is marked as introduced and its time started before binding, so that the cell has a
    // countdown to show.
    Game().Game->SetIsFirstLimitShow(false);
    Game().Game->SetTimeLimitGiftTime();
    ShopPropItem& gift = NewCell();
    Bind(gift, "LimitGift");
    ASSERT_TRUE(gift.data.has_value());
    EXPECT_EQ(gift.data->ID, TIME_LIMIT_PACK);
    EXPECT_EQ(gift.TxCoin->GetText(), "x1000");
    EXPECT_EQ(gift.GiftPackageItemRevokeText->GetText(), "x3");
    EXPECT_FALSE(gift.GiftPackageItemMagicText->GetNode()->Parent()->ActiveSelf())
        << "the gift's pack holds no magic wands";
    EXPECT_EQ(gift.txtPrice->GetText(), "$1.99");
    EXPECT_EQ(gift.Buy->GetComponent<Engine::UiImage>()->SpriteName(), "bg_time_buy");
    for (const auto& prop : gift.Props) EXPECT_FLOAT_EQ(prop->LocalScale().x, 0.8f);

    const std::string first = gift.TxLimitTime->GetText();
    EXPECT_EQ(first, SUtility::Kit_NumToTime(static_cast<float>(Game().Game->GetRealTime())));
    // Two clocks are needed: this one moves the time the gift counts by, while the Advance after
    // it runs the frames in which the cell renews its text.
    clock->Advance(std::chrono::seconds(100));
    Advance(1.5);
    EXPECT_NE(gift.TxLimitTime->GetText(), first);
    EXPECT_EQ(gift.TxLimitTime->GetText(),
              SUtility::Kit_NumToTime(static_cast<float>(Game().Game->GetRealTime())))
        << "the countdown follows the gift's clock";
}

TEST_F(ShopCell, ARecycledCellLooksLikeAFreshOneOfItsNewKind) {
    // Seven kinds before and seven after give 49 pairs, including a cell bound twice to the same
    // kind.
    for (const std::string& before : KINDS) {
        for (const std::string& after : KINDS) {
            SCOPED_TRACE(before + " then " + after);
            ShopPropItem& fresh = NewCell();
            Bind(fresh, after);
            // The fresh cell is bound once and this one twice, so any difference in looks is
            // something the second binding failed to reset.
            ShopPropItem& recycled = NewCell();
            Bind(recycled, before);
            Bind(recycled, after);
            EXPECT_EQ(Looks(*recycled.GetNode()), Looks(*fresh.GetNode()));
        }
    }
}

TEST_F(ShopCell, AGiftWithoutItsPackKeepsNoBuyButtonOfTheProductBefore) {
    ShopPropItem& cell = NewCell();
    Bind(cell, std::to_string(COINS));
    // Removed between the two bindings, so the cell still holds the coin product, its price and
    // its button when the gift finds no pack.
    Game().IAP->Products.erase(TIME_LIMIT_PACK);
    Bind(cell, "LimitGift");
    // The old product must be forgotten too, or the cell would still hold the coins' data under
    // the gift's picture.
    EXPECT_FALSE(cell.data.has_value());
    EXPECT_FALSE(Shown(cell.Buy));
    EXPECT_EQ(cell.txtPrice->GetText(), "");
}

TEST_F(ShopCell, TheCoinVideoPaysAHundredCoins) {
    ShopPropItem& cell = NewCell();
    Bind(cell, "Ads");
    const int before = Game().Game->PlayerGold();
    Tap(*cell.AdsBtn->GetNode());
    // Steps until the coins change, since the video ends some steps after the tap.
    ASSERT_TRUE(StepUntil([&] { return Game().Game->PlayerGold() != before; }));
    EXPECT_EQ(Game().Game->PlayerGold(), before + ShopPropItem::VIDEO_COINS);
    EXPECT_EQ(TipText(), Text("UI_GET_ITEM_SUCCESS"));
}

}  // namespace
