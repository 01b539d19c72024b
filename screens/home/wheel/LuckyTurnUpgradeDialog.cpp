/*
 * Shows the wheel's current prize multiplier beside the one a purchase would give, and sells that
 * purchase. Showing the dialog fills the texts once from the wheel module; the OK button then
 * checks the coins and the cap, lets the module upgrade, saves, refreshes the wheel dialog and
 * goes back. The multiplier lives in the module, so the dialog holds no state of its own between
 * showings.
 */
#include "screens/home/wheel/LuckyTurnUpgradeDialog.h"

#include <algorithm>
#include <string>

#include "client/Client.h"
#include "client/Tips.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/LuckyTurnModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "screens/common/Analytics.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/wheel/LuckyTurnDialog.h"

namespace UI {

namespace {

using GameClient::Client;
using GameClient::LuckyTurnModule;
using KPlugin::Localization::LocalizedUtil;
using KPlugin::Localization::TextArg;

// A multiplier as the player reads it: "2.5", and "3" rather than "3.0".
std::string Multiplier(float value) { return TextArg(value).Text(); }

}  // namespace

void LuckyTurnUpgradeDialog::Show() { DialogStack::Overlay(PrefabName); }

void LuckyTurnUpgradeDialog::OnCreated() {
    if (panel) SUtility::UI_DialogAnimation_Scale(*panel);
    ScreenWidgets::Bind(btnOK, this, &LuckyTurnUpgradeDialog::BtnOK);
    ScreenWidgets::Bind(btnClose, this, &LuckyTurnUpgradeDialog::BtnClose);
}

void LuckyTurnUpgradeDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    GameClient::Utility::Ads_ShowBanner();
    const Client* client = Client::Ins();
    if (!client || !client->LuckyTurn) return;
    const float now = client->LuckyTurn->UpgradeTimes;
    if (txtBefore) txtBefore->SetText(Multiplier(now));
    // The sum is capped as the module's maximum demands, so at the maximum both texts read the
    // same number.
    if (txtAfter)
        txtAfter->SetText(Multiplier(
            std::min(now + LuckyTurnModule::UPGRADE_VALUE, LuckyTurnModule::MAX_UPGRADE_VALUE)));
    if (txtCost) txtCost->SetText("x" + std::to_string(LuckyTurnModule::UPGRADE_COST));
}

void LuckyTurnUpgradeDialog::BtnOK() {
    // Reported on every press, including those refused below for lack of coins or at the cap.
    Analytics::Report("LuckyTurn_Upgrade", {});
    Client* client = Client::Ins();
    if (!client || !client->LuckyTurn) return;
    LuckyTurnModule& wheel = *client->LuckyTurn;
    // Coins are checked before the cap, so a player at the cap who is also short of coins gets the
    // coin tip. Either refusal leaves the dialog open.
    if (client->Game->PlayerGold() < LuckyTurnModule::UPGRADE_COST) {
        GameClient::ShowTip(LocalizedUtil::T("BuyPronDialog_CoinNotEnough"));
        return;
    }
    if (wheel.UpgradeTimes >= LuckyTurnModule::MAX_UPGRADE_VALUE) {
        GameClient::ShowTip(LocalizedUtil::T("LuckyTurnUpgradeDialog_BtnOK1"));
        return;
    }
    wheel.Upgrade();
    // The coins are gone and the multiplier raised: both are kept, whatever happens next.
    client->Save();
    // Ins() may give null, and then there is no wheel to refresh.
    if (LuckyTurnDialog* dialog = LuckyTurnDialog::Ins()) dialog->RefreshInfo();
    // The multiplier is read after the upgrade and shown as the gain over 1: a new value of 2.5
    // gives the tip 1.5.
    GameClient::ShowTip(
        LocalizedUtil::T("LuckyTurnUpgradeDialog_BtnOK2", {wheel.UpgradeTimes - 1}));
    DialogStack::Back();
}

void LuckyTurnUpgradeDialog::BtnClose() { DialogStack::Back(); }

void LuckyTurnUpgradeDialog::Register() {
    Engine::TypeRegistry::Register<LuckyTurnUpgradeDialog>("LuckyTurnUpgradeDialog")
        .Field("panel", &LuckyTurnUpgradeDialog::panel)
        .Field("txtBefore", &LuckyTurnUpgradeDialog::txtBefore)
        .Field("txtAfter", &LuckyTurnUpgradeDialog::txtAfter)
        .Field("txtCost", &LuckyTurnUpgradeDialog::txtCost)
        .Field("btnOK", &LuckyTurnUpgradeDialog::btnOK)
        .Field("btnClose", &LuckyTurnUpgradeDialog::btnClose);
}

}  // namespace UI
