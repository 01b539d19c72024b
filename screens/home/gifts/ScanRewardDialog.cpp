/*
 * Draws a random reward for a scan, shows it and grants it in the same step. The draw happens in
 * OnUIShow, so each showing gives one reward and the OK button merely closes the dialog. A table
 * holds the picture, text and grant function of each reward, which keeps what is shown and what is
 * given together. The timeStopped hold is taken and released with the dialog's enabled state.
 */
#include "screens/home/gifts/ScanRewardDialog.h"

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "engine/core/Random.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"

namespace UI {
namespace {

using GameClient::GameModule;
using KPlugin::Localization::LocalizedUtil;

struct Reward {
    const char* sprite;
    const char* text;
    // A plain function pointer, so a grant lambda cannot capture anything; what it needs has to
    // come through the game module or a constant.
    void (*grant)(GameModule& game);
};

// In the order of the draw: 0 to 3.
constexpr Reward REWARDS[] = {
    {"Icon_Revoke", "ScanRewardDialog_Prop_Revoke",
     [](GameModule& game) { game.SetPropRevokeNum(game.PropRevokeNum() + 1); }},
    {"Icon_Trans", "ScanRewardDialog_Prop_Trans",
     [](GameModule& game) { game.SetPropTransNum(game.PropTransNum() + 1); }},
    {"Icon_Magic", "ScanRewardDialog_Prop_Magic",
     [](GameModule& game) { game.SetPropMagicNum(game.PropMagicNum() + 1); }},
    {"Icon_Coin2", "ScanRewardDialog_Prop_Coins",
     [](GameModule& game) { game.SetPlayerGold(game.PlayerGold() + ScanRewardDialog::COINS); }},
};
// The index of the coin row in REWARDS. It has to move with that row, because only the coin text
// is given an amount to fill in.
constexpr int COIN_REWARD = 3;

}  // namespace

void ScanRewardDialog::Show() { DialogStack::Overlay(PrefabName); }

void ScanRewardDialog::OnCreated() { ScreenWidgets::Bind(btnOk, this, &ScanRewardDialog::BtnOk); }

// Paired with OnDisabled, so the hold ends however the dialog is switched off, not just through
// the OK button.
void ScanRewardDialog::OnEnabled() { timeStopped.Take(); }

void ScanRewardDialog::OnDisabled() { timeStopped.Release(); }

void ScanRewardDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    if (panel) SUtility::UI_DialogAnimation_1(*panel);
    GameClient::Utility::Ads_ShowBanner();
    RandomRewrad();
}

void ScanRewardDialog::RandomRewrad() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return;
    // The upper bound is excluded: four rows give 0 to 3, and a row added to the table joins the
    // draw with no change here.
    const int drawn = Engine::Random::Range(0, static_cast<int>(std::size(REWARDS)));
    const Reward& reward = REWARDS[drawn];
    if (image) image->SetSpriteName(reward.sprite);
    if (txtNum)
        txtNum->SetText(drawn == COIN_REWARD ? LocalizedUtil::T(reward.text, {COINS})
                                             : LocalizedUtil::T(reward.text));
    // The grant does not depend on the image or text being present. It comes before the save so
    // that the saved game includes the reward.
    reward.grant(*client->Game);
    // A reward shown is a reward kept, even if the game is closed right away.
    if (client->Inited) client->Save();
}

void ScanRewardDialog::BtnOk() { DialogStack::Back(); }

bool ScanRewardDialog::OnBackKey() {
    BtnOk();
    return true;
}

void ScanRewardDialog::Register() {
    Engine::TypeRegistry::Register<ScanRewardDialog>("ScanRewardDialog")
        .Field("panel", &ScanRewardDialog::panel)
        .Field("image", &ScanRewardDialog::image)
        .Field("txtNum", &ScanRewardDialog::txtNum)
        .Field("btnOk", &ScanRewardDialog::btnOk);
}

}  // namespace UI
