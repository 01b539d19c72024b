/*
 * Draws one row of the shop list and handles taps on it. Each bind resets the cell, then picks a
 * layout from the type of the item: a product, or a string naming one of the list's own rows. The
 * product kept in data is what the buy button sells, so rows without one ignore that tap. The gift
 * row also listens to a shared static event for its countdown, and that subscription must end
 * whenever the cell is bound again or destroyed. After a purchase the cell asks the open shop
 * dialog to rebuild its list.
 */
#include "screens/propshop/ShopPropItem.h"

#include <string>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/time/SUtility.h"
#include "platform/IAPModule.h"
#include "platform/analytics/StatEvent.h"
#include "screens/common/Catalogue.h"
#include "screens/common/PurchaseFlow.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/propshop/ShopList.h"
#include "screens/propshop/ShopPropDialog.h"
#include "screens/tips/CommonTip.h"

namespace UI {

namespace {

using GameClient::Client;
using GameClient::IAPProduct;
using GameClient::ItemTypeIAP;
using GameClient::ProductType;
using GameClient::StatEvent;
using KPlugin::Localization::LocalizedUtil;
using ScreenWidgets::SetShown;

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The text of a gift item's count, by the item's kind; null for kinds a pack does not show.
const Engine::Ref<Engine::Text>* GiftText(const ShopPropItem& cell, ItemTypeIAP kind) {
    // The result points at the cell's own field, so it is valid only while the cell lives. Coins
    // give null here; the gift row handles them itself.
    switch (kind) {
        case ItemTypeIAP::RevokeItem:
            return &cell.GiftPackageItemRevokeText;
        case ItemTypeIAP::MagicItem:
            return &cell.GiftPackageItemMagicText;
        case ItemTypeIAP::ShufflingItem:
            return &cell.GiftPackageItemShufflingText;
        case ItemTypeIAP::Bottle:
            return &cell.GiftPackageBottleText;
        default:
            return nullptr;
    }
}

// The visitor cannot stop the walk, so a flag keeps the first amount: counts 5 and 9 give 5. Empty
// goods give 0.
int FirstCount(const IAPProduct& product) {
    int count = 0;
    bool first = true;
    Catalogue::ForEachPair(product.Goods, [&](ItemTypeIAP, std::int32_t amount) {
        if (first) count = amount;
        first = false;
    });
    return count;
}

const GameClient::StatParams VIDEO_SCENE{{"scenes", std::string("GetCoin")},
                                         {"local", std::string("ShopDialog")}};

}  // namespace

void ShopPropItem::OnCreated() {
    ScreenWidgets::Bind(BuyBtn, this, &ShopPropItem::BtnConsumable);
    ScreenWidgets::Bind(AdsBtn, this, &ShopPropItem::ClickAd);
    if (RestoreBtn) {
        // RestoreBtn is a node, not a button, so its button component is looked up here. The
        // listener captures nothing and finds the shop at tap time, which does nothing if no shop
        // is open.
        if (auto* restore = RestoreBtn->GetComponent<Engine::Button>()) {
            restore->onClick.AddListener([] {
                if (ShopPropDialog* shop = ShopPropDialog::Ins()) shop->OnReStoreBtnClick();
            });
        }
    }
}

// The event is static and outlives the cell, so the listener has to be removed here.
void ShopPropItem::OnDestroyed() { StopGiftTimer(); }

// An item without a value returns before the reset and leaves the cell as it was. An unknown name
// is only noticed after it, so that cell stays blank. The pointer form of any_cast gives null on a
// type mismatch instead of throwing.
void ShopPropItem::UpdateCell(SimpleViewHolder&, const std::any& item) {
    if (!item.has_value()) return;
    Reset();
    if (const auto* product = std::any_cast<IAPProduct>(&item)) {
        ShowProduct(*product);
        return;
    }
    const auto* name = std::any_cast<std::string>(&item);
    if (!name) return;
    if (*name == ShopList::RESTORE) {
        ShowRestore();
    } else if (*name == ShopList::ADS) {
        ShowAds();
    } else if (*name == ShopList::LIMIT_GIFT) {
        ShowLimitGift();
    }
}

void ShopPropItem::Reset() {
    StopGiftTimer();
    // Cleared so that a reused cell cannot sell the product it showed before.
    data.reset();
    for (const Engine::Ref<Engine::Node>& node :
         {Buy, RestoreBtn, GoGiftPackage, GoIcon, GoTimeLimit})
        SetShown(node, false);
    SetShown(AdsBtn, false);
    SetShown(ItemCountText, false);
    SetShown(TxLimitTime, false);
    for (const Engine::Ref<Engine::Text>& text : {TxCoin, txtPrice, ItemCountText})
        SetText(text, "");
    // Empty texts matter beyond looks: HideGiftItemsNotInThePack takes an empty count to mean the
    // pack lacks that prop. The parents are switched back on because that method may have hidden
    // them for the previous pack.
    for (const Engine::Ref<Engine::Text>& count : GiftCounts()) {
        SetText(count, "");
        if (count && count->GetNode()->Parent()) count->GetNode()->Parent()->SetActive(true);
    }
    // Undoes the smaller scale the gift row gives its props.
    for (const Engine::Ref<Engine::Node>& prop : Props) {
        if (!prop) continue;
        prop->SetActive(true);
        prop->SetLocalScale(Engine::Vector3::One());
    }
    // Undoes the disabling done for a player who already has adverts removed.
    if (BuyBtn) BuyBtn->SetInteractable(true);
    SetBackground(true);
    SetBuyImage("bg_shop_btn");
}

void ShopPropItem::ShowProduct(const IAPProduct& product) {
    data = product;
    if (imgIcon) imgIcon->SetSpriteName(product.ImgName);
    switch (const ProductType kind = Catalogue::KindOf(product)) {
        case ProductType::GiftPackage:
            SetShown(GoGiftPackage, true);
            Catalogue::ForEachPair(product.Goods, [this](ItemTypeIAP item, std::int32_t count) {
                // Kinds without a text, such as coins, are passed over, so a regular pack does not
                // show them.
                if (const auto* text = GiftText(*this, item)) SetText(*text, std::to_string(count));
            });
            // Has to follow the loop above, which fills the counts it checks.
            HideGiftItemsNotInThePack();
            break;
        case ProductType::Coin:
        case ProductType::RevokeItem:
        case ProductType::MagicItem:
        case ProductType::ShufflingItem:
        case ProductType::Bottle:
            SetShown(ItemCountText, true);
            SetText(ItemCountText, "x" + std::to_string(FirstCount(product)));
            break;
        case ProductType::RemoveAds: {
            SetShown(ItemCountText, true);
            SetText(ItemCountText, LocalizedUtil::T("UI_SHOPDIALOG_NOADS_TEXT"));
            const Client* client = Client::Ins();
            // The list already leaves this product out once adverts are removed; the disabled
            // button covers a row that is bound while the flag is set.
            if (BuyBtn && client && client->Game->IsNoADS) BuyBtn->SetInteractable(false);
            break;
        }
        // A kind outside the cases is logged, yet the row still gets its icon, price and buy
        // button. The cases match the kinds that ShopList::ShownProducts lets through, so a new
        // kind has to be added in both places.
        default:
            Engine::Log::Error("内购类型错误：无此类型道具 (" +
                               std::to_string(static_cast<int>(kind)) + ")");
            break;
    }
    SetShown(GoIcon, true);
    SetShown(Buy, true);
    SetText(txtPrice, product.LocalPrice());
}

void ShopPropItem::ShowRestore() {
    SetShown(RestoreBtn, true);
    SetBackground(false);
}

// Leaves data empty: the reward comes through AdsBtn and ClickAd, not through a purchase.
void ShopPropItem::ShowAds() {
    SetShown(GoIcon, true);
    if (imgIcon) imgIcon->SetSpriteName("Icon_Coin2");
    SetShown(AdsBtn, true);
    SetShown(ItemCountText, true);
    SetText(ItemCountText, "x" + std::to_string(VIDEO_COINS));
}

void ShopPropItem::ShowLimitGift() {
    SetShown(GoTimeLimit, true);
    SetShown(TxLimitTime, true);
    SetShown(GoGiftPackage, true);
    SetBackground(true, GIFT_TINT);
    SetBuyImage("bg_time_buy");
    // Reset has just dropped any earlier subscription, so the cell never holds two. The id is kept
    // for StopGiftTimer.
    giftTimer = GameClient::GameModule::RefreshTimeLeftGiftTime.Add(
        [self = Engine::Ref<ShopPropItem>(this)] {
            if (ShopPropItem* cell = self.Get()) cell->RefreshLimitGiftTime();
        });
    // Fills the clock at once; otherwise it would stay as it was until the next event.
    RefreshLimitGiftTime();
    const std::optional<IAPProduct> pack = Catalogue::LastOf(ProductType::FirstTimeLimitPackage);
    // Without a pack the row keeps its tint and clock, but gets no price or buy button.
    if (!pack) return;
    data = *pack;
    Catalogue::ForEachPair(pack->Goods, [this](ItemTypeIAP item, std::int32_t count) {
        const Engine::Ref<Engine::Text>* text =
            item == ItemTypeIAP::Coin ? &TxCoin : GiftText(*this, item);
        if (text) SetText(*text, "x" + std::to_string(count));
    });
    SetShown(Buy, true);
    SetText(txtPrice, pack->LocalPrice());
    for (const Engine::Ref<Engine::Node>& prop : Props) {
        if (!prop) continue;
        prop->SetActive(true);
        prop->SetLocalScale({GIFT_PROP_SCALE, GIFT_PROP_SCALE, 0});
    }
    // Comes last because the loop above switches every prop on and would bring back the ones
    // hidden here.
    HideGiftItemsNotInThePack();
}

// The four prop counts that Reset clears and HideGiftItemsNotInThePack checks. TxCoin is not among
// them, so a pack without coins leaves it blank but does not hide its parent.
std::vector<Engine::Ref<Engine::Text>> ShopPropItem::GiftCounts() const {
    return {GiftPackageItemRevokeText, GiftPackageItemMagicText, GiftPackageItemShufflingText,
            GiftPackageBottleText};
}

// Works on the text, not the number: a pack with 3 of one prop hides the other three, while a prop
// listed with count 0 has the text "0" or "x0" and stays visible.
void ShopPropItem::HideGiftItemsNotInThePack() {
    for (const Engine::Ref<Engine::Text>& count : GiftCounts()) {
        if (count && count->GetText().empty() && count->GetNode()->Parent())
            count->GetNode()->Parent()->SetActive(false);
    }
}

void ShopPropItem::RefreshLimitGiftTime() {
    // With no clock text to update, the cell gives up its subscription.
    if (!TxLimitTime) {
        StopGiftTimer();
        return;
    }
    Client* client = Client::Ins();
    if (!client) return;
    TxLimitTime->SetText(SUtility::Kit_NumToTime(static_cast<float>(client->Game->GetRealTime())));
}

// An id of 0 means no subscription, so calling this again, or on a cell that never showed the
// gift, does nothing.
void ShopPropItem::StopGiftTimer() {
    if (giftTimer) GameClient::GameModule::RefreshTimeLeftGiftTime.Remove(giftTimer);
    giftTimer = 0;
}

// Acts on the image of the cell's own node. Callers that give no tint get the normal cell colour,
// which is how Reset removes the gift's.
void ShopPropItem::SetBackground(bool shown, Engine::Color tint) {
    auto* background = GetNode()->GetComponent<Engine::UiImage>();
    if (!background) return;
    background->SetEnabled(shown);
    background->SetColor(tint);
}

void ShopPropItem::SetBuyImage(const char* sprite) {
    if (!Buy) return;
    if (auto* image = Buy->GetComponent<Engine::UiImage>()) image->SetSpriteName(sprite);
}

void ShopPropItem::BtnConsumable() {
    if (!data) return;
    PurchaseFlow::Steps steps;
    // The shop stays open after a purchase, showing the list again.
    steps.closeDialog = false;
    // The kind is copied now because the refresh inside can bind this cell to another row and
    // clear data. The callback holds no reference to the cell at all.
    steps.followUp = [kind = Catalogue::KindOf(*data)](const PurchaseFlow::Steps::Goods& goods) {
        if (ShopPropDialog* shop = ShopPropDialog::Ins()) shop->Refresh();
        if (kind == ProductType::FirstTimeLimitPackage) {
            Client* client = Client::Ins();
            // Without a client the event reports a remaining time of zero.
            const auto left = client ? static_cast<float>(client->Game->GetRealTime()) : 0.0f;
            StatEvent::TimePackBuyFinish.Trigger(
                {{"time", SUtility::Kit_NumToTime(left)}, {"local", std::string("ShopPage")}});
        } else if (kind == ProductType::GiftPackage) {
            Catalogue::ForEachPair(goods, [](ItemTypeIAP item, std::int32_t count) {
                // The event depends on the pack's contents: only a pair of this kind with exactly
                // 8 fires it, so a changed pack would no longer be counted.
                if (item == ItemTypeIAP::RevokeItem && count == 8)
                    StatEvent::StorePack1BuyFinish.Trigger(GameClient::StatParams{});
            });
        }
        CommonTip::ShowKey("UI_BUYPROPDIALOG_BTNOK");
    };
    PurchaseFlow::Buy(*data, std::move(steps));
}

void ShopPropItem::ClickAd() {
    StatEvent::AdRewardAnyClick.Trigger(VIDEO_SCENE);
    // Captures nothing, so it does not matter if the cell has scrolled on to another row or been
    // destroyed when the video ends.
    GameClient::Utility::Ads_ShowVideo([] {
        CommonTip::Show(LocalizedUtil::T("UI_GET_ITEM_SUCCESS", {}));
        StatEvent::AdRewardAnyFinish.Trigger(VIDEO_SCENE);
        if (Client* client = Client::Ins())
            client->Game->SetPlayerGold(client->Game->PlayerGold() + VIDEO_COINS);
    });
}

// The restore tap has no handler here, as OnCreated adds it as a listener.
void ShopPropItem::Register() {
    Engine::TypeRegistry::Register<ShopPropItem>("ShopPropItem")
        .Field("txtPrice", &ShopPropItem::txtPrice)
        .Field("imgIcon", &ShopPropItem::imgIcon)
        .Field("Buy", &ShopPropItem::Buy)
        .Field("RestoreBtn", &ShopPropItem::RestoreBtn)
        .Field("BuyBtn", &ShopPropItem::BuyBtn)
        .Field("AdsBtn", &ShopPropItem::AdsBtn)
        .Field("GoGiftPackage", &ShopPropItem::GoGiftPackage)
        .Field("ItemCountText", &ShopPropItem::ItemCountText)
        .Field("GiftPackageItemRevokeText", &ShopPropItem::GiftPackageItemRevokeText)
        .Field("GiftPackageItemMagicText", &ShopPropItem::GiftPackageItemMagicText)
        .Field("GiftPackageItemShufflingText", &ShopPropItem::GiftPackageItemShufflingText)
        .Field("GiftPackageBottleText", &ShopPropItem::GiftPackageBottleText)
        .Field("TxLimitTime", &ShopPropItem::TxLimitTime)
        .Field("TxCoin", &ShopPropItem::TxCoin)
        .Field("GoIcon", &ShopPropItem::GoIcon)
        .Field("GoTimeLimit", &ShopPropItem::GoTimeLimit)
        .Field("Props", &ShopPropItem::Props)
        .Handler("ClickAd", &ShopPropItem::ClickAd)
        .Handler("BtnConsumable", &ShopPropItem::BtnConsumable);
}

}  // namespace UI
