/*
 * Sells undo, shuffle and auto-finish props by count for coins, or gives one for a watched video.
 * Show may put the time-limited gift in place of the dialog; otherwise the prop type arrives
 * through OnUIShowArgs, which sets the picture and calls Refresh. Refresh derives the total cost
 * from type and count, and the plus and minus handlers call it after changing the count, because
 * OnBuyClick charges that stored cost. The game is held from OnUIShow to OnUIClose.
 */
#include "screens/level/offers/BuyPropDialog.h"

#include <string>

#include "client/Utility.h"
#include "client/localization/LString.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "game/manager/Modules.h"
#include "screens/common/Analytics.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/gifts/TimeLimitGiftDialog.h"
#include "screens/level/offers/OfferSupport.h"
#include "screens/tips/CommonTip.h"
#include "ui_framework/effects/UGUIGrey.h"
#include "ui_framework/stack/UIShowArgs.h"

namespace UI {

namespace LString = KPlugin::Localization::LString;

namespace {

using GameClient::PropItemType;

// The undo icon is also the fallback for a type not listed, so the picture always has a sprite
// name.
const char* IconOf(PropItemType type) {
    switch (type) {
        case PropItemType::Prop_Trans:
            return "Icon_Trans";
        case PropItemType::Prop_Magic:
            return "Icon_Magic";
        default:
            return "Icon_Revoke";
    }
}

const char* BuyEventOf(PropItemType type) {
    switch (type) {
        case PropItemType::Prop_Trans:
            return "Buy_Transform_Rune";
        case PropItemType::Prop_Magic:
            return "Buy_Seek_Rune";
        default:
            return "Buy_Back_Rune";
    }
}

// Each counter is read, raised and written back through the purse. Prop_Bottle changes nothing, as
// Show turns that type away before a dialog opens.
void AddProps(GameClient::GameModule& purse, PropItemType type, int count) {
    switch (type) {
        case PropItemType::Prop_Revoke:
            purse.SetPropRevokeNum(purse.PropRevokeNum() + count);
            break;
        case PropItemType::Prop_Trans:
            purse.SetPropTransNum(purse.PropTransNum() + count);
            break;
        case PropItemType::Prop_Magic:
            purse.SetPropMagicNum(purse.PropMagicNum() + count);
            break;
        case PropItemType::Prop_Bottle:
            break;
    }
}

const GameClient::StatParams PROP_SCENE{{"scene", std::string("GetPron")},
                                        {"local", std::string("BuyPronDialog")}};

}  // namespace

void BuyPropDialog::Show(PropItemType type) {
    if (type == PropItemType::Prop_Bottle) {
        Engine::Log::Error(
            "[BuyPropDialog] the extra bottle is sold by its own offers, not as a prop");
        return;
    }
    GameClient::GameModule* purse = Offers::Purse();
    const GameClient::ClientConfig* config = Game::Modules::Config();
    // The gift replaces the dialog only when purchases are supported, the time-limited reward is
    // not showing and the first-time flag is still set. Without a config or a purse the normal
    // dialog opens.
    if (config && purse && config->SupportIAP && !purse->IsTimeLimitRewardShow() &&
        purse->isFirstLimitShow()) {
        // Cleared before the gift opens, so the next call with the flag still down goes straight
        // to the prop dialog.
        purse->SetIsFirstLimitShow(false);
        TimeLimitGiftDialog::Show();
        return;
    }
    Offers::Open(PrefabName, {type});
}

void BuyPropDialog::OnCreated() {
    if (GetNode()->ChildCount() > 0) SUtility::UI_DialogAnimation_1(*GetNode()->Child(0));
    ScreenWidgets::Bind(BtnAdd, this, &BuyPropDialog::OnAddClick);
    ScreenWidgets::Bind(BtnMinus, this, &BuyPropDialog::OnMinusClick);
    ScreenWidgets::Bind(BtnAds, this, &BuyPropDialog::OnAdsClick);
    ScreenWidgets::Bind(BtnBuy, this, &BuyPropDialog::OnBuyClick);
    if (BtnClose) BtnClose->onClick.AddListener([this] { OnBackKey(); });
}

void BuyPropDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    GameClient::Utility::Ads_ShowBanner();
    // Paired with the release in OnUIClose; a path that closes the dialog must pass through there
    // or the hold stays.
    frozen.Take();
}

void BuyPropDialog::OnUIShowArgs(PropItemType shown) {
    // Stored before Refresh, which prices the current type. A reused dialog would otherwise show
    // the cost of the prop it was opened for last time.
    type = shown;
    if (PropImg) {
        PropImg->SetSpriteName(IconOf(type));
        PropImg->SetNativeSize();
        PropImg->GetNode()->SetLocalScale({PROP_IMAGE_SCALE, PROP_IMAGE_SCALE, 1});
    }
    Refresh();
}

bool BuyPropDialog::OnBackKey() {
    Offers::GoBack(*this);
    return true;
}

void BuyPropDialog::OnUIClose() {
    frozen.Release();
    KUI::UIBehaviour::OnUIClose();
}

void BuyPropDialog::Refresh() {
    using KPlugin::Localization::LocalizedUtil;
    const GameClient::GameModule* purse = Offers::Purse();
    const int gold = purse ? purse->PlayerGold() : 0;
    // At a price of 100 and a count of 3 the cost is 300: a purse of 250 gets the RefreshInfo1
    // text, one of 300 gets RefreshInfo2. A missing purse counts as 0 coins.
    cost = Offers::PropPrice(type) * num;
    if (PropNums) PropNums->SetText(std::to_string(num));
    const bool affordable = gold >= cost;
    if (CoinNums)
        CoinNums->SetText(LocalizedUtil::T(
            affordable ? LString::BuyPronDialog_RefreshInfo2 : LString::BuyPronDialog_RefreshInfo1,
            {cost, gold}));
    // Only ever made usable here: a count grown past the purse leaves the button as it was, and
    // buying then says the coins are short.
    if (affordable && BtnBuy) {
        BtnBuy->SetInteractable(true);
        UGUIGrey::SetGreyMaterail(BtnBuy->TargetGraphic(), false);
    }
}

void BuyPropDialog::OnAddClick() {
    // The count has no upper limit here; one that costs more than the purse holds is refused in
    // OnBuyClick.
    ++num;
    Refresh();
}

void BuyPropDialog::OnMinusClick() {
    // The count stops at 1, so the minus button cannot bring the cost down to nothing.
    if (num <= 1) return;
    --num;
    Refresh();
}

void BuyPropDialog::OnBuyClick() {
    GameClient::GameModule* purse = Offers::Purse();
    if (!purse) return;
    // Compares against the cost from the last Refresh but reads the purse afresh, so coins spent
    // or gained since then are taken into account. On a shortage the dialog stays open and the
    // count can be lowered.
    if (purse->PlayerGold() < cost) {
        CommonTip::ShowKey(LString::BuyPronDialog_CoinNotEnough);
        return;
    }
    if (num == 0) return;
    AddProps(*purse, type, num);
    Analytics::Report(BuyEventOf(type), Offers::LevelParameter());
    purse->SetPlayerGold(purse->PlayerGold() - cost);
    CommonTip::ShowKey(LString::BuyPronDialog_BuySuccess);
    Offers::GoBack(*this);
}

void BuyPropDialog::OnAdsClick() {
    Analytics::Report("Ad_Reward_Any_Click", PROP_SCENE);
    Analytics::Report("Ad_Reward_GetRune_Click", {{"Runename", Offers::PropName(type)}});
    // The type is copied as well as the dialog reference, since the dialog may be gone or showing
    // another prop when the video ends. The reward is one prop, whatever count is selected.
    GameClient::Utility::Ads_ShowVideo([dialog = Engine::Ref<Engine::Component>(this),
                                        watched = type] {
        if (GameClient::GameModule* purse = Offers::Purse()) AddProps(*purse, watched, 1);
        Analytics::Report("Ad_Reward_Any_Finish", PROP_SCENE);
        Analytics::Report("Ad_Reward_GetRune_Finish", {{"Runename", Offers::PropName(watched)}});
        CommonTip::ShowKey(LString::GamePauseDialog_GetSuccess);
        // Closing comes last and is conditional: the prop is granted even if the player has
        // already left the dialog.
        Offers::GoBackIfShown(dialog);
    });
}

void BuyPropDialog::Register() {
    // The field and handler names are the strings by which templates refer to these members, so
    // renaming one here must be matched in the template.
    Engine::TypeRegistry::Register<BuyPropDialog>("BuyPropDialog")
        .Field("PropImg", &BuyPropDialog::PropImg)
        .Field("PropNums", &BuyPropDialog::PropNums)
        .Field("CoinNums", &BuyPropDialog::CoinNums)
        .Field("BtnAdd", &BuyPropDialog::BtnAdd)
        .Field("BtnMinus", &BuyPropDialog::BtnMinus)
        .Field("BtnAds", &BuyPropDialog::BtnAds)
        .Field("BtnBuy", &BuyPropDialog::BtnBuy)
        .Field("BtnClose", &BuyPropDialog::BtnClose)
        .Handler("OnAddClick", &BuyPropDialog::OnAddClick)
        .Handler("OnMinusClick", &BuyPropDialog::OnMinusClick)
        .Handler("OnBuyClick", &BuyPropDialog::OnBuyClick)
        .Handler("OnAdsClick", &BuyPropDialog::OnAdsClick)
        .Extend(KUI::BindShowArgs(&BuyPropDialog::OnUIShowArgs));
}

}  // namespace UI
