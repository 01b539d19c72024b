/*
 * Confirms a purchase in two stages: showing fills in the question and the price, and the buy
 * button checks the coins, closes the dialog and sends the price followed by the ID to the three
 * shop events. What is passed to Show travels as untyped arguments and is unpacked into fields
 * that the buy handler reads later.
 */
#include "screens/level/effects/UnlockItemDialog.h"

#include <any>
#include <string>

#include "client/Client.h"
#include "client/Tips.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "screens/common/Analytics.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/level/dialogs/LevelFlow.h"

namespace UI {

using KPlugin::Localization::LocalizedUtil;

namespace {

// 0 for an argument that is not a whole number.
int IntOf(const std::any& value) {
    // The pointer form of any_cast gives null on a mismatch, where the value form would throw. The
    // type must match exactly, so a long holding 5 also yields 0.
    const auto* number = std::any_cast<int>(&value);
    return number ? *number : 0;
}

// Ball has no case of its own and takes the default question, as Coin would.
const char* QuestionOf(UnlockType type) {
    switch (type) {
        case UnlockType::Burst:
            return "UnLockItemDialog_IsUnlockItem2";
        case UnlockType::WallPaper:
            return "UnLockItemDialog_IsUnlockItem3";
        default:
            return "UnLockItemDialog_IsUnlockItem1";
    }
}

int Gold() {
    GameClient::Client* client = GameClient::Client::Ins();
    // Without a client the balance counts as 0, so no positive price can be paid.
    return client ? client->Game->PlayerGold() : 0;
}

}  // namespace

void UnlockItemDialog::Show(int price, int id, UnlockType type) {
    DialogStack::Overlay(PrefabName, {price, id, type});
}

void UnlockItemDialog::OnCreated() {
    ScreenWidgets::Bind(btnBuy, this, &UnlockItemDialog::OnBuyClick);
    if (btnClose) btnClose->onClick.AddListener([] { DialogStack::Back(); });
}

void UnlockItemDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    if (panel) SUtility::UI_DialogAnimation_Scale(*panel);
    GameClient::Utility::Ads_ShowBanner();
    // With fewer than two arguments the price, the ID and the texts stay as they were.
    if (args.size() < 2) return;
    price = IntOf(args[0]);
    id = IntOf(args[1]);
    if (args.size() > 2)
        if (const auto* given = std::any_cast<UnlockType>(&args[2])) type = *given;
    if (info) info->SetText(LocalizedUtil::T(QuestionOf(type)));
    // With 80 coins a price of 100 is shown in red, with 100 coins it is plain; a price of 0
    // leaves the label alone.
    if (price > 0 && coinNum)
        coinNum->SetText(Gold() < price ? "<color=red>" + std::to_string(price) + "</color>"
                                        : std::to_string(price));
}

void UnlockItemDialog::OnBuyClick() {
    // The balance is read anew at the tap, since it may have changed while the dialog was open;
    // holding exactly the price is enough.
    if (Gold() < price) {
        GameClient::ShowTip(LocalizedUtil::T("ShopDiaLog_Tips"));
        return;
    }
    DialogStack::Back();
    GameClient::Client* client = GameClient::Client::Ins();
    Analytics::Report("Unlock_Wallpaper",
                      {{"level", static_cast<double>(client ? client->Level->NowLevel() : 0)},
                       {"id", static_cast<double>(id)}});
    // Each shop page listens for its own kind and ignores the others' styles.
    const GameClient::EventArgs bought{price, id};
    GameClient::GameModule::EventOnRefreshShopWallpaperItem.Trigger(bought);
    GameClient::GameModule::EventRefreshShopBallItem.Trigger(bought);
    GameClient::GameModule::EventRefreshShopBuretItem.Trigger(bought);
}

void UnlockItemDialog::Register() {
    Engine::TypeRegistry::Register<UnlockItemDialog>("UnlockItemDialog")
        .Field("panel", &UnlockItemDialog::panel)
        .Field("btnBuy", &UnlockItemDialog::btnBuy)
        .Field("btnClose", &UnlockItemDialog::btnClose)
        .Field("coinNum", &UnlockItemDialog::coinNum)
        .Field("info", &UnlockItemDialog::info);
}

}  // namespace UI
