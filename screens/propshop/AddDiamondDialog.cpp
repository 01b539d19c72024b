/*
 * Offers coins for watching a rewarded video and pays them out when the video reports back.
 * Showing the dialog takes the hold on game time and asks for a banner; closing it gives the hold
 * back. OK starts the video and leaves the reward to a callback, while Cancel and the back key
 * only step back on the dialog stack. The callback may run after the dialog has gone, so it
 * reaches the player through the client singleton and uses the dialog only to decide whether to
 * close it.
 */
#include "screens/propshop/AddDiamondDialog.h"

#include <string>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "platform/analytics/StatEvent.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/tips/CommonTip.h"
#include "ui_framework/stack/UIShowArgs.h"

namespace UI {

namespace {

using GameClient::StatEvent;
using KPlugin::Localization::LocalizedUtil;

const GameClient::StatParams VIDEO_SCENE{{"scenes", std::string("addDiamond")},
                                         {"local", std::string("ItemTipDialog")}};
const GameClient::StatParams VIDEO_PLACE{{"local", std::string("ItemTipDialog")}};

// Both the dialog's label and the tip after the video use this text, so the amount promised and
// the amount announced come from the same constant.
std::string CoinsText() {
    return LocalizedUtil::T("AddDiamondDialog_OnUiShow", {AddDiamondDialog::VIDEO_COINS});
}

}  // namespace

void AddDiamondDialog::Show() { DialogStack::Overlay(PrefabName); }

void AddDiamondDialog::OnCreated() {
    if (GetNode()->ChildCount() > 0) SUtility::UI_DialogAnimation_1(*GetNode()->Child(0));
    ScreenWidgets::Bind(OkBtn, this, &AddDiamondDialog::BtnOk);
    ScreenWidgets::Bind(CancelBtn, this, &AddDiamondDialog::BtnCancel);
}

void AddDiamondDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    // Paired with the Release in OnUIClose; a new way of closing must still pass through there.
    frozen.Take();
    GameClient::Utility::Ads_ShowBanner();
}

void AddDiamondDialog::OnUIShowArgs() {
    if (txtNum) txtNum->SetText(CoinsText());
}

void AddDiamondDialog::OnUIClose() {
    frozen.Release();
    KUI::UIBehaviour::OnUIClose();
}

bool AddDiamondDialog::OnBackKey() {
    BtnCancel();
    return true;
}

void AddDiamondDialog::BtnOk() {
    // Clicks are counted before the video starts and finishes only in the callback, so a video
    // without a reward leaves a click with no matching finish.
    StatEvent::AdRewardAnyClick.Trigger(VIDEO_SCENE);
    StatEvent::AdRewardGetCoinClick.Trigger(VIDEO_PLACE);
    GameClient::Utility::Ads_ShowVideo([self = Engine::Ref<AddDiamondDialog>(this)] {
        if (GameClient::Client* client = GameClient::Client::Ins()) {
            GameClient::GameModule& game = *client->Game;
            // The reward is added to the current balance: 40 coins become 140.
            game.SetPlayerGold(game.PlayerGold() + VIDEO_COINS);
            game.AdsColdTime = COOL_DOWN_SECONDS;
        }
        CommonTip::Show(CoinsText());
        StatEvent::AdRewardAnyFinish.Trigger(VIDEO_SCENE);
        StatEvent::AdRewardGetCoinFinish.Trigger(VIDEO_PLACE);
        // Only this dialog's own step back: a video that ends after the dialog was closed
        // another way must not close whatever is on top now.
        if (self && DialogStack::IsOnTop(self->GetNode())) DialogStack::Back();
    });
}

void AddDiamondDialog::BtnCancel() { DialogStack::Back(); }

// OnUIShowArgs is attached through BindShowArgs; nothing else here calls it, and it alone fills
// txtNum.
void AddDiamondDialog::Register() {
    Engine::TypeRegistry::Register<AddDiamondDialog>("AddDiamondDialog")
        .Field("txtNum", &AddDiamondDialog::txtNum)
        .Field("OkBtn", &AddDiamondDialog::OkBtn)
        .Field("CancelBtn", &AddDiamondDialog::CancelBtn)
        .Handler("BtnOk", &AddDiamondDialog::BtnOk)
        .Handler("BtnCancel", &AddDiamondDialog::BtnCancel)
        .Extend(KUI::BindShowArgs(&AddDiamondDialog::OnUIShowArgs));
}

}  // namespace UI
