/*
 * Runs the shop screen with its product page and its coin page. Each showing takes the level clock
 * hold, asks the purchase module for products and resets the tabs; the list is filled when the
 * module calls back. That callback also stores the products in showProducts, which the restore
 * action later walks. Props are bought for coins directly through the player module, while
 * products for money are bought by the list's cells, which call Refresh here afterwards.
 */
#include "screens/propshop/ShopPropDialog.h"

#include <string>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "platform/IAPModule.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/propshop/ShopList.h"
#include "screens/tips/CommonTip.h"
#include "screens/tips/WaitingDialog.h"

namespace UI {

namespace {

using GameClient::Client;
using GameClient::IAPProduct;
using GameClient::PropItemType;

// Fields that were not set are skipped, so a layout may leave out a label.
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// A missing button counts as not interactable, which the tab switch reads as its page being the
// open one.
bool Interactable(const Engine::Ref<Engine::Button>& button) {
    return button && button->Interactable();
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

void ShopPropDialog::Show() { DialogStack::Overlay(PrefabName); }

void ShopPropDialog::OnCreated() {
    if (GetNode()->ChildCount() > 0) SUtility::UI_DialogAnimation_1(*GetNode()->Child(0));
    ScreenWidgets::Bind(ShopBtn, this, &ShopPropDialog::OnShoporCoinBtnClick);
    // Both tabs share one handler, since a tap on the enabled tab always means switching to the
    // other page.
    ScreenWidgets::Bind(CoinBtn, this, &ShopPropDialog::OnShoporCoinBtnClick);
    ScreenWidgets::Bind(RevokeItemBuyBtn, this, &ShopPropDialog::OnRevokeItemBuyBtnClick);
    ScreenWidgets::Bind(MagicItemBuyBtn, this, &ShopPropDialog::OnMagicItemBuyBtnClick);
    ScreenWidgets::Bind(ShuffingItemBuyBtn, this, &ShopPropDialog::OnShuffingItemBuyBtnClick);
    ScreenWidgets::Bind(BottleBuyBtn, this, &ShopPropDialog::OnBottleBuyBtnClick);
    ScreenWidgets::Bind(CloseBtn, this, &ShopPropDialog::OnBtnCloseClick);
    // One of each prop per tap, at the purse's prices.
    using GameClient::GameModule;
    // The same constant is passed to the purchase in BuyProp, so the label cannot drift from the
    // amount bought.
    for (const auto& count : {revokeItemNum, magicItmeNum, shuffingItemNum, bottleItemNum})
        SetText(count, "x" + std::to_string(GameModule::PROP_NUM_IN_SHOP));
    SetText(revokeItemCost, std::to_string(GameModule::PROP_REVOKE_COST));
    SetText(magicItmeCost, std::to_string(GameModule::PROP_MAGIC_COST));
    SetText(shuffingItemCost, std::to_string(GameModule::PROP_TRANS_COST));
    SetText(bottleItemCost, std::to_string(GameModule::PROP_BOTTLE_COST));
}

void ShopPropDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<ShopPropDialog>::OnUIShow(args);
    frozen.Take();
    // Only starts the request; the rows appear when the products arrive, and the lines below do
    // not depend on them.
    SetDatas();
    // A shop opened again starts on its product page, tabs included.
    SetInteractable(ShopBtn, false);
    // The disabled tab is the open page. These two states must agree with the panel shown next,
    // because the tab handler flips them and derives the panels from the result.
    SetInteractable(CoinBtn, true);
    ScreenWidgets::ShowEither(ShopPanel, CoinPanel, true);
    GameClient::Utility::Ads_ShowBanner();
}

void ShopPropDialog::OnUIClose() {
    frozen.Release();
    KUI::SingleUiBehaviour<ShopPropDialog>::OnUIClose();
}

bool ShopPropDialog::OnBackKey() {
    OnBtnCloseClick();
    return true;
}

std::vector<IAPProduct> ShopPropDialog::CurrentProducts() {
    const Client* client = Client::Ins();
    // Without a client or purchase module the result is empty, so a list built from it holds only
    // the shop's own rows.
    if (!client || !client->IAP) return {};
    return ShopList::ShownProducts(client->IAP->GetProductList(), client->Game->IsNoADS,
                                   client->Player->IsVip());
}

// With withGift set the client is used unchecked, so callers must have made sure it exists, as
// both do.
void ShopPropDialog::ShowItems(const std::vector<IAPProduct>& shown, bool withGift) {
    // Listing the gift is what starts its clock.
    if (withGift) Client::Ins()->Game->SetTimeLimitGiftTime();
    if (scroller) scroller->SetDatas(ShopList::Items(shown, withGift));
}

void ShopPropDialog::SetDatas() {
    Client* client = Client::Ins();
    if (!client || !client->IAP) return;
    Engine::Ref<ShopPropDialog> self(this);
    // The callback looks up the dialog and the client again instead of relying on the checks
    // above, as either may be gone by the time it runs.
    client->IAP->UpdateProducts([self] {
        ShopPropDialog* dialog = self.Get();
        const Client* current = Client::Ins();
        if (!dialog || !current) return;
        // Stored before the rows are built, so a tap on the restore row finds a product list.
        dialog->showProducts = CurrentProducts();
        const GameClient::GameModule& game = *current->Game;
        dialog->ShowItems(*dialog->showProducts, current->Config.SupportIAP &&
                                                     !game.IsTimeLimitRewardShow() &&
                                                     !game.isFirstLimitShow());
    });
}

// Rebuilds the rows without asking the purchase module for new products. The filter runs again, so
// a product that removes adverts drops out once the player has no adverts. showProducts is left as
// the last product refresh set it.
void ShopPropDialog::Refresh() {
    const Client* client = Client::Ins();
    if (!client) return;
    if (scroller) scroller->ClearActive();
    ShowItems(CurrentProducts(), !client->Game->IsTimeLimitRewardShow());
}

void ShopPropDialog::OnBtnCloseClick() { DialogStack::Back(); }

// Flips both tabs, then shows the page whose tab is now disabled. From the opening state, shop tab
// disabled and coin tab enabled, a tap enables the shop tab and disables the coin tab, so the shop
// panel hides and the coin panel appears. The panels must be set after both flips, as they read
// the new states.
void ShopPropDialog::OnShoporCoinBtnClick() {
    SetInteractable(ShopBtn, !Interactable(ShopBtn));
    SetInteractable(CoinBtn, !Interactable(CoinBtn));
    ScreenWidgets::SetShown(ShopPanel, !Interactable(ShopBtn));
    ScreenWidgets::SetShown(CoinPanel, !Interactable(CoinBtn));
}

// All four prop buttons end here. The player module decides whether the purchase goes through; a
// refusal shows the tip and returns before the event.
void ShopPropDialog::BuyProp(PropItemType type) {
    Client* client = Client::Ins();
    if (!client || !client->Player->BuyProp(type, GameClient::GameModule::PROP_NUM_IN_SHOP)) {
        CommonTip::ShowKey("UI_COIN_NOT_ENOUGH");
        return;
    }
    CommonTip::ShowKey("UI_BUYPROPDIALOG_BTNOK");
    // Tells listeners that prop counts changed; it fires only after a successful purchase.
    GameClient::GameModuleEvents::EventOnRefreshPropNum.Trigger();
}

void ShopPropDialog::OnRevokeItemBuyBtnClick() { BuyProp(PropItemType::Prop_Revoke); }
void ShopPropDialog::OnMagicItemBuyBtnClick() { BuyProp(PropItemType::Prop_Magic); }
void ShopPropDialog::OnShuffingItemBuyBtnClick() { BuyProp(PropItemType::Prop_Trans); }
void ShopPropDialog::OnBottleBuyBtnClick() { BuyProp(PropItemType::Prop_Bottle); }

void ShopPropDialog::OnReStoreBtnClick() {
    // Before the first product refresh there is nothing to restore, so the tap ends before the
    // waiting dialog is opened.
    if (!showProducts) return;
    WaitingDialog::Show();
    for (const IAPProduct& product : *showProducts) {
        // Consumables are skipped; every non-consumable sends its own request and gets its own
        // answer and tip.
        if (product.Type != GameClient::IAPProductType::NonConsumable) continue;
        // The goods are captured by themselves, not through the product, because a later refresh
        // replaces the vector the product lives in.
        product.Restore(
            [goods = product.Goods](const GameClient::JRef<GameClient::JArray>& answer) {
                if (!answer) {
                    CommonTip::ShowKey("UI_REMOVEADSDIALOG_BTNRETRIAL");
                    return;
                }
                CommonTip::ShowKey("UI_REMOVEADSDIALOG_BTNRETRIAL_1");
                // A copy each time: the purchase module skips the very array it granted last,
                // and a second restore in one run is still a restore.
                if (Client* client = Client::Ins(); client && client->IAP)
                    client->IAP->UpdateResults(goods->Copy()->AsArray(), false);
            });
    }
    // Runs once all requests are sent, without waiting for answers. The answer handler therefore
    // touches no member of this dialog.
    DialogStack::Back();
}

// OnReStoreBtnClick is registered although OnCreated binds no button to it: the restore button
// belongs to a list cell, which calls the method through the dialog's singleton.
void ShopPropDialog::Register() {
    Engine::TypeRegistry::Register<ShopPropDialog>("ShopPropDialog")
        .Field("ShopBtn", &ShopPropDialog::ShopBtn)
        .Field("CoinBtn", &ShopPropDialog::CoinBtn)
        .Field("ShopPanel", &ShopPropDialog::ShopPanel)
        .Field("CoinPanel", &ShopPropDialog::CoinPanel)
        .Field("revokeItemNum", &ShopPropDialog::revokeItemNum)
        .Field("magicItmeNum", &ShopPropDialog::magicItmeNum)
        .Field("shuffingItemNum", &ShopPropDialog::shuffingItemNum)
        .Field("bottleItemNum", &ShopPropDialog::bottleItemNum)
        .Field("revokeItemCost", &ShopPropDialog::revokeItemCost)
        .Field("magicItmeCost", &ShopPropDialog::magicItmeCost)
        .Field("shuffingItemCost", &ShopPropDialog::shuffingItemCost)
        .Field("bottleItemCost", &ShopPropDialog::bottleItemCost)
        .Field("RevokeItemBuyBtn", &ShopPropDialog::RevokeItemBuyBtn)
        .Field("MagicItemBuyBtn", &ShopPropDialog::MagicItemBuyBtn)
        .Field("ShuffingItemBuyBtn", &ShopPropDialog::ShuffingItemBuyBtn)
        .Field("BottleBuyBtn", &ShopPropDialog::BottleBuyBtn)
        .Field("CloseBtn", &ShopPropDialog::CloseBtn)
        .Field("scroller", &ShopPropDialog::scroller)
        .Handler("OnBtnCloseClick", &ShopPropDialog::OnBtnCloseClick)
        .Handler("OnShoporCoinBtnClick", &ShopPropDialog::OnShoporCoinBtnClick)
        .Handler("OnRevokeItemBuyBtnClick", &ShopPropDialog::OnRevokeItemBuyBtnClick)
        .Handler("OnMagicItemBuyBtnClick", &ShopPropDialog::OnMagicItemBuyBtnClick)
        .Handler("OnShuffingItemBuyBtnClick", &ShopPropDialog::OnShuffingItemBuyBtnClick)
        .Handler("OnBottleBuyBtnClick", &ShopPropDialog::OnBottleBuyBtnClick)
        .Handler("OnReStoreBtnClick", &ShopPropDialog::OnReStoreBtnClick);
}

}  // namespace UI
