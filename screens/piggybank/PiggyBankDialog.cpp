/*
 * Works on a copy of the bank: OnUIShow reads the content into CoinCount, and the texts, the
 * pay-out check and the video pay-out use that copy. Purchases and videos both pass MayPayOut
 * first. A purchase then runs through PurchaseFlow with steps that count it and refresh the texts;
 * a video ends in PayOutForVideos, which credits the gold, empties the bank and closes the dialog.
 * Both answers arrive later, so their callbacks hold a reference to the dialog and test it before
 * using it.
 */
#include "screens/piggybank/PiggyBankDialog.h"

#include <string>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LString.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "platform/IAPModule.h"
#include "screens/common/Catalogue.h"
#include "screens/common/DialogStack.h"
#include "screens/common/PurchaseFlow.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/propshop/AddDiamondDialog.h"
#include "screens/tips/CommonTip.h"

namespace UI {

namespace {

namespace LString = KPlugin::Localization::LString;
using GameClient::IAPProduct;
using GameClient::ItemTypeIAP;
using GameClient::StatEvent;
using KPlugin::Localization::LocalizedUtil;

// Where the piggy bank's video analytics say the video was asked for.
const GameClient::StatParams VIDEO_PLACE =
    GameClient::StatEvent::Param({"scenes", "GetCoin", "local", "PiggyBankDialog"});

// Null while no client runs, so test the result before using it.
GameClient::Client* RunningClient() { return GameClient::Client::Ins(); }

// The configured daily limit of pay-outs; 0 or less: no limit.
int DailyLimit() {
    const GameClient::Client* client = RunningClient();
    return client ? client->Config.Piggy_Bank_Num : 0;
}

bool DailyLimitReached(const GameClient::GameModule& game) {
    // With a limit of 3 the third counted pay-out makes this true; with a limit of 0 it stays
    // false whatever the count.
    return DailyLimit() > 0 && game.DailyGetRewardLimit() >= DailyLimit();
}

void CountPayOut(GameClient::GameModule& game) {
    game.SetDailyGetRewardLimit(game.DailyGetRewardLimit() + 1);
}

bool IsBankProduct(const IAPProduct& product) {
    return Catalogue::KindOf(product) == GameClient::ProductType::Bank;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void PiggyBankDialog::Show() { DialogStack::Overlay(PrefabName); }

void PiggyBankDialog::OnCreated() {
    ScreenWidgets::Bind(BuyBtn_1, this, &PiggyBankDialog::OnBuyBtnClick);
    ScreenWidgets::Bind(BuyBtn_3, this, &PiggyBankDialog::OnBuyBtn_3_Click);
    ScreenWidgets::Bind(BuyBtn_5, this, &PiggyBankDialog::OnBuyBtn_5_Click);
    ScreenWidgets::Bind(BuyBtn_Ads, this, &PiggyBankDialog::OnBuyAdsBtnClick);
    ScreenWidgets::Bind(AddCoinBtn, this, &PiggyBankDialog::OnAddCoinBtnClick);
    // Captures nothing from the dialog: it closes whatever is on top of the stack.
    if (btnClose) btnClose->onClick.AddListener([] { DialogStack::Back(); });
}

void PiggyBankDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<PiggyBankDialog>::OnUIShow(args);
    GameClient::Utility::Ads_ShowBanner();
    // Taken before the client is looked up, so time stands still even when the rest of the showing
    // is skipped. OnUIClose gives it back.
    frozen.Take();
    if (GetNode()->ChildCount() > 0) SUtility::UI_DialogAnimation_1(*GetNode()->Child(0));

    GameClient::Client* client = RunningClient();
    if (!client) return;
    // Must come before RefreshSliderValue, which writes the slider and the coin texts from
    // CoinCount.
    CoinCount = client->Game->AddBankMoneyNum();
    SetText(playerCoinCount, std::to_string(client->Game->PlayerGold()));
    RefreshSliderValue();
    FindBankProducts();
    for (const auto& buyButton : {GoOk, Go3, Go5})
        ScreenWidgets::SetShown(buyButton, client->Config.SupportIAP);
}

void PiggyBankDialog::OnUIClose() {
    frozen.Release();
    KUI::SingleUiBehaviour<PiggyBankDialog>::OnUIClose();
}

bool PiggyBankDialog::OnBackKey() {
    DialogStack::Back();
    return true;
}

void PiggyBankDialog::FindBankProducts() {
    // Cleared first, so a product found in an earlier showing is not offered once the list lacks
    // it. A slot left empty makes Buy answer with a tip.
    coin1Product.reset();
    coin3Product.reset();
    coin5Product.reset();
    const GameClient::Client* client = RunningClient();
    if (!client || !client->IAP) return;
    struct Slot {
        ItemTypeIAP kind;
        std::optional<IAPProduct>& product;
        const Engine::Ref<Engine::Text>& price;
    };
    // The slots refer to the dialog's own members, so assigning slot.product below fills
    // coin1Product, coin3Product or coin5Product directly.
    const Slot slots[] = {{ItemTypeIAP::Bank_GetCoin_1, coin1Product, Coin_1_Price},
                          {ItemTypeIAP::Bank_GetCoin_3, coin3Product, Coin_3_Price},
                          {ItemTypeIAP::Bank_GetCoin_5, coin5Product, Coin_5_Price}};
    for (const IAPProduct& product : client->IAP->GetProductList()) {
        if (!IsBankProduct(product)) continue;
        for (const Slot& slot : slots) {
            // A product without an amount of this kind is not for this slot. If two products match
            // the same slot, the later one in the list wins.
            if (!Catalogue::AmountOf(product, slot.kind)) continue;
            slot.product = product;
            SetText(slot.price, product.LocalPrice());
        }
    }
}

void PiggyBankDialog::RefreshSliderValue() {
    const GameClient::Client* client = RunningClient();
    if (!client) return;
    const GameClient::GameModule& game = *client->Game;
    // Set without notifying, so that writing the value does not raise the slider's change event.
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(CoinCount));
    SetText(CoinCountText, std::to_string(CoinCount));
    // A bank of 1200 coins shows 3600 here and 6000 on the next line.
    SetText(Coin_3, std::to_string(CoinCount * 3));
    SetText(Coin_5, std::to_string(CoinCount * 5));
    SetText(WatchAdsTimesText,
            std::to_string(game.WatchAdsTimes()) + "/" + std::to_string(game.CanWatchAdsTimes));

    const int limit = DailyLimit();
    ScreenWidgets::SetShown(dailyTimesText, limit > 0);
    // Without a limit there is nothing to use up, so the button faces keep their sprites.
    if (limit <= 0) return;
    const bool usedUp = DailyLimitReached(game);
    SetText(dailyTimesText, usedUp
                                ? LocalizedUtil::T(LString::UI_PIGGYBANKDIALOG_REFRESHSLIDERVALUE_1)
                                : LocalizedUtil::T(LString::UI_PIGGYBANKDIALOG_REFRESHSLIDERVALUE_2,
                                                   {game.DailyGetRewardLimit(), limit}));
    // Both sprites are set here, so a face that was grey gets its normal look back once pay-outs
    // are possible again.
    for (const auto& image : buttonImage)
        if (image) image->SetSpriteName(usedUp ? "Icon_BtnGray" : "Frame_btn1");
}

bool PiggyBankDialog::MayPayOut() const {
    const GameClient::Client* client = RunningClient();
    if (!client) return false;
    // The content is checked before the daily limit, so a bank that fails both shows only the
    // first tip. With the default limit 999 coins are refused and 1000 pass.
    if (CoinCount < CoinCountLimit) {
        CommonTip::ShowKey(LString::PiggyBankDialog_OnBuyAdsBtnClick);
        return false;
    }
    if (DailyLimitReached(*client->Game)) {
        CommonTip::ShowKey(LString::UI_PIGGYBANKDIALOG_ONBUYBTNCLICK);
        return false;
    }
    return true;
}

void PiggyBankDialog::OnBuyBtnClick() { Buy(coin1Product, StatEvent::PiggyBank1BuyFinish); }
void PiggyBankDialog::OnBuyBtn_3_Click() { Buy(coin3Product, StatEvent::PiggyBank3BuyFinish); }
void PiggyBankDialog::OnBuyBtn_5_Click() { Buy(coin5Product, StatEvent::PiggyBank5BuyFinish); }

// The event is kept by reference for a step that runs after this call returns, so pass one that
// lives as long as the program, as the static StatEvent members do, not a temporary.
void PiggyBankDialog::Buy(const std::optional<IAPProduct>& product, const StatEvent& finished) {
    if (!MayPayOut()) return;
    // Empty when FindBankProducts met no product for this slot.
    if (!product) {
        CommonTip::ShowKey(LString::GAMEUI_SHOPITEM_BTNCONSUMABLE);
        return;
    }
    PurchaseFlow::Steps steps;
    // A purchase counts against the daily limit only while there is one; videos always count.
    steps.beforeGrant = [] {
        // The limit is read when the step runs, not when the button is tapped.
        if (DailyLimit() <= 0) return;
        if (GameClient::Client* client = RunningClient()) CountPayOut(*client->Game);
    };
    // The purchase module reports the same event when it grants: the report goes out twice, as
    // the game's analytics have always counted it.
    steps.followUp = [self = Engine::Ref<PiggyBankDialog>(this), &finished](const auto&) {
        // Only the refresh depends on the dialog; the event is reported even if the dialog is gone
        // by then.
        if (PiggyBankDialog* dialog = self.Get()) dialog->RefreshSliderValue();
        finished.Trigger({});
    };
    PurchaseFlow::Buy(*product, std::move(steps));
}

void PiggyBankDialog::OnBuyAdsBtnClick() {
    if (!MayPayOut()) return;
    // Clicks are reported once the checks have passed and before the video starts, so a refused
    // tap is not counted.
    StatEvent::AdRewardAnyClick.Trigger(VIDEO_PLACE);
    StatEvent::AdRewardPiggyBankClick.Trigger({"Ad_Reward_PiggyBank_Click", 1});
    // The answer comes after the video and is passed on only while the dialog still exists.
    GameClient::Utility::Ads_ShowVideo([self = Engine::Ref<PiggyBankDialog>(this)] {
        if (PiggyBankDialog* dialog = self.Get()) dialog->PayOutForVideos();
    });
}

void PiggyBankDialog::PayOutForVideos() {
    GameClient::Client* client = RunningClient();
    if (!client) return;
    GameClient::GameModule& game = *client->Game;
    // True for the video that completes the round and pays out. After any other video only the
    // refresh at the end runs, which updates the watched count.
    if (game.WatchAdsOneTime()) {
        CountPayOut(game);
        // Must run before CoinCount is cleared below: 500 gold and a bank of 1200 give 1700.
        game.SetPlayerGold(game.PlayerGold() + CoinCount);
        StatEvent::AdRewardAnyFinish.Trigger(VIDEO_PLACE);
        StatEvent::AdRewardPiggyBankFinish.Trigger({"Ad_Reward_PiggyBank_Finish", 1});
        game.SetAddBankMoneyNum(0);
        // What was paid out is no longer in the bank: fifteen more videos before the dialog
        // closes must not pay the same coins again.
        CoinCount = 0;
        RefreshSliderValue();
        // Back closes the top of the stack, so without this test it could close another dialog
        // that lies over this one.
        if (DialogStack::IsOnTop(GetNode())) DialogStack::Back();
    }
    RefreshSliderValue();
}

void PiggyBankDialog::OnAddCoinBtnClick() {
    const GameClient::Client* client = RunningClient();
    // Without a client, or when no video can be watched, the player gets the tip instead of the
    // dialog.
    if (client && client->Game->IsCanWatchVideo()) {
        AddDiamondDialog::Show();
        return;
    }
    CommonTip::ShowKey(LString::UI_MAINBOARD_BTNADDDIAMOND);
}

void PiggyBankDialog::Register() {
    // Fields and handlers are registered under these strings, which must be changed by hand when a
    // member is renamed. RefreshSliderValue is among them, so it can also be called by name from
    // outside.
    Engine::TypeRegistry::Register<PiggyBankDialog>("PiggyBankDialog")
        .Field("slider", &PiggyBankDialog::slider)
        .Field("CoinCountText", &PiggyBankDialog::CoinCountText)
        .Field("Coin_3", &PiggyBankDialog::Coin_3)
        .Field("Coin_5", &PiggyBankDialog::Coin_5)
        .Field("Coin_1_Price", &PiggyBankDialog::Coin_1_Price)
        .Field("Coin_3_Price", &PiggyBankDialog::Coin_3_Price)
        .Field("Coin_5_Price", &PiggyBankDialog::Coin_5_Price)
        .Field("WatchAdsTimesText", &PiggyBankDialog::WatchAdsTimesText)
        .Field("playerCoinCount", &PiggyBankDialog::playerCoinCount)
        .Field("dailyTimesText", &PiggyBankDialog::dailyTimesText)
        .Field("BuyBtn_Ads", &PiggyBankDialog::BuyBtn_Ads)
        .Field("BuyBtn_1", &PiggyBankDialog::BuyBtn_1)
        .Field("BuyBtn_3", &PiggyBankDialog::BuyBtn_3)
        .Field("BuyBtn_5", &PiggyBankDialog::BuyBtn_5)
        .Field("AddCoinBtn", &PiggyBankDialog::AddCoinBtn)
        .Field("btnClose", &PiggyBankDialog::btnClose)
        .Field("buttonImage", &PiggyBankDialog::buttonImage)
        .Field("GoOk", &PiggyBankDialog::GoOk)
        .Field("Go3", &PiggyBankDialog::Go3)
        .Field("Go5", &PiggyBankDialog::Go5)
        .Handler("OnBuyBtnClick", &PiggyBankDialog::OnBuyBtnClick)
        .Handler("OnBuyBtn_3_Click", &PiggyBankDialog::OnBuyBtn_3_Click)
        .Handler("OnBuyBtn_5_Click", &PiggyBankDialog::OnBuyBtn_5_Click)
        .Handler("OnBuyAdsBtnClick", &PiggyBankDialog::OnBuyAdsBtnClick)
        .Handler("OnAddCoinBtnClick", &PiggyBankDialog::OnAddCoinBtnClick)
        .Handler("RefreshSliderValue", &PiggyBankDialog::RefreshSliderValue);
}

}  // namespace UI
