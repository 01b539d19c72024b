#include "screens/home/wheel/LuckyTurnDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "client/Client.h"
#include "client/Tips.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/LuckyTurnModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "screens/common/Analytics.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/home/wheel/LuckyTurnUpgradeDialog.h"

namespace UI {

namespace {

using GameClient::Client;
using GameClient::LuckyTurnModule;
using KPlugin::Localization::LocalizedUtil;

LuckyTurnModule* Wheel() {
    Client* client = Client::Ins();
    return client ? client->LuckyTurn : nullptr;
}

bool IsVip() {
    Client* client = Client::Ins();
    return client && client->Player && client->Player->IsVip();
}

// The lights blink for as long as the dialog is up, faster while the wheel spins. Unscaled, as
// the spin is: the wheel may open over a screen that stopped the game's time.
Engine::Routine BlinkLights(Engine::Ref<LuckyTurnDialog> dialog) {
    for (int step = 0;; ++step) {
        LuckyTurnDialog* shown = dialog.Get();
        if (!shown) co_return;
        shown->ShowLights(step);
        co_await Engine::WaitUnscaled(shown->IsSpinning() ? LuckyTurnDialog::LIGHT_STEP_SPINNING
                                                          : LuckyTurnDialog::LIGHT_STEP_IDLE);
    }
}

void PlaySfx(const char* clip) {
    if (AudioManager* audio = AudioManager::Ins()) audio->PlaySfx(clip);
}

// Ease in and out with no jolt at either end: 6t^5 - 15t^4 + 10t^3.
float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

}  // namespace

void LuckyTurnDialog::Show() { DialogStack::Overlay(PrefabName); }

void LuckyTurnDialog::OnCreated() {
    if (panel) SUtility::UI_DialogAnimation_Scale(*panel);
    ScreenWidgets::Bind(btnAds, this, &LuckyTurnDialog::BtnAds);
    ScreenWidgets::Bind(btnUpgrade, this, &LuckyTurnDialog::BtnUpgradeLevel);
    ScreenWidgets::Bind(btnClose, this, &LuckyTurnDialog::BtnCloseClick);
}

void LuckyTurnDialog::OnEnabled() { StartRoutine(BlinkLights(Engine::Ref<LuckyTurnDialog>(this))); }

// The player cannot close a spinning wheel, but the game can take it away (the stack closed
// beneath it, the scene unloaded): the counted turn still pays.
void LuckyTurnDialog::OnDisabled() {
    if (!IsSpinning()) return;
    startPending = false;
    FinishSpin();
}

void LuckyTurnDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<LuckyTurnDialog>::OnUIShow(args);
    GameClient::Utility::Ads_ShowBanner();
    if (const LuckyTurnModule* wheel = Wheel()) {
        const std::size_t slots = std::min(TurnItems.size(), wheel->arrTurnData.size());
        for (std::size_t i = 0; i < slots; ++i)
            if (TurnItems[i]) TurnItems[i]->SetData(wheel->arrTurnData[i]);
    }
    RefreshInfo();
}

void LuckyTurnDialog::ShowLights(int step) {
    for (std::size_t i = 0; i < goLight.size(); ++i)
        if (goLight[i]) goLight[i]->SetActive(static_cast<int>(i % 2) == step % 2);
}

void LuckyTurnDialog::RefreshInfo() {
    const LuckyTurnModule* wheel = Wheel();
    if (!wheel) return;
    if (txtFreeTimes)
        txtFreeTimes->SetText(LocalizedUtil::T(
            "LuckyTurnDialog_RefreshInfo", {LuckyTurnModule::MAX_TURNTIMES - wheel->TodayTurnTimes,
                                            LuckyTurnModule::MAX_TURNTIMES}));
    if (txtUpgradeTimes) {
        char multiplier[16];
        std::snprintf(multiplier, sizeof multiplier, "x%.1f",
                      static_cast<double>(wheel->UpgradeTimes));
        txtUpgradeTimes->SetText(multiplier);
    }
    const bool vipTurn = IsVip() && wheel->isVipTurn;
    ScreenWidgets::SetShown(vipIcon, vipTurn);
    ScreenWidgets::SetShown(adsIcon, !vipTurn && !wheel->isFirstTurnToday());
    ScreenWidgets::SetShown(txtFreeTimes, !vipTurn);
}

int LuckyTurnDialog::GetRandomValue() const {
    const LuckyTurnModule* wheel = Wheel();
    if (!wheel) return -1;
    // Only the slots painted on the wheel take part: a further row of the table has nowhere to
    // land.
    const auto& rows = wheel->arrTurnData;
    const std::vector<GameClient::LuckyTurnItemData> shown(
        rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(
                                         std::min<std::size_t>(rows.size(), SECTOR_ANGLES.size())));
    return GameClient::DrawSlot(shown);
}

void LuckyTurnDialog::BtnAds() {
    LuckyTurnModule* wheel = Wheel();
    if (!wheel || IsSpinning()) return;
    if (wheel->TodayTurnTimes >= LuckyTurnModule::MAX_TURNTIMES) {
        GameClient::ShowTip(LocalizedUtil::T("LuckyTurnDialog_BtnAds"));
        return;
    }
    if ((IsVip() && wheel->isVipTurn) || wheel->isFirstTurnToday()) {
        TakeTurn();
        return;
    }
    Analytics::Report("Ad_Reward_Any_Click", {{"scenes", std::string("LuckTurn")},
                                              {"local", std::string("LuckTurnDialog")}});
    Analytics::Report("Ad_Reward_LuckyTurn_Click", {{"AdRewardLuckyTurnClick", 1}});
    Engine::Ref<LuckyTurnDialog> self(this);
    GameClient::Utility::Ads_ShowVideo([self] {
        Analytics::Report("Ad_Reward_Any_Finish", {{"scenes", std::string("addDiamond")},
                                                   {"local", std::string("LuckTurnDialog")}});
        Analytics::Report("Ad_Reward_LuckyTurn_Finish", {{"AdRewardLuckyTurnFinish", 1}});
        LuckyTurnDialog* dialog = self.Get();
        const LuckyTurnModule* turns = Wheel();
        // The turn is still one of the day's and the wheel is free to spin.
        if (dialog && turns && !dialog->IsSpinning() &&
            turns->TodayTurnTimes < LuckyTurnModule::MAX_TURNTIMES)
            dialog->TakeTurn();
    });
}

void LuckyTurnDialog::TakeTurn() {
    // No slot can be drawn: no spin, and the turn is not used up.
    if (!StartSpin()) return;
    if (LuckyTurnModule* wheel = Wheel()) wheel->Turn();
    RefreshInfo();
}

bool LuckyTurnDialog::StartSpin() {
    currentLerpRotationTime = 0;
    currentIndex = GetRandomValue();
    if (currentIndex < 0) return false;
    finalAngle = SECTOR_ANGLES[static_cast<std::size_t>(currentIndex)] + TURN_NUM * 360.0f;
    // The spin itself begins at the end of this frame.
    startPending = true;
    return true;
}

void LuckyTurnDialog::OnEndOfFrame() {
    if (!startPending) return;
    startPending = false;
    isStarted = true;
    PlaySfx(SPIN_CLIP);
}

void LuckyTurnDialog::Update() {
    if (!isStarted) return;
    currentLerpRotationTime += Engine::Time().UnscaledDeltaTime();
    if (currentLerpRotationTime <= MAX_LERP_ROTATION_TIME) {
        const float e = SmootherStep(currentLerpRotationTime / MAX_LERP_ROTATION_TIME);
        SetRotation(std::lerp(startAngle, finalAngle, e));
        return;
    }
    FinishSpin();
}

void LuckyTurnDialog::FinishSpin() {
    isStarted = false;
    startAngle = std::fmod(finalAngle, 360.0f);
    // The last frame of a spin rarely falls on its very end: the wheel settles on its slot.
    SetRotation(startAngle);
    const int paid = currentIndex;
    currentIndex = -1;
    if (LuckyTurnModule* wheel = Wheel()) {
        wheel->GetReward(paid);
        // The prize is the player's from now on, also if the game ends before the next save.
        if (Client* client = Client::Ins(); client && client->Inited) client->Save();
    }
    PlaySfx(PRIZE_CLIP);
    RefreshInfo();
}

void LuckyTurnDialog::SetRotation(float degrees) {
    if (goCircle) goCircle->SetLocalEulerAngles({0, 0, degrees});
}

void LuckyTurnDialog::BtnUpgradeLevel() {
    const LuckyTurnModule* wheel = Wheel();
    if (!wheel) return;
    if (wheel->TodayTurnTimes < LuckyTurnModule::MAX_TURNTIMES)
        LuckyTurnUpgradeDialog::Show();
    else
        GameClient::ShowTip(LocalizedUtil::T("LuckyTurnDialog_BtnAds"));
}

void LuckyTurnDialog::BtnCloseClick() {
    if (!IsSpinning()) DialogStack::Back();
}

// Refused while spinning, as the close button is: the turn is counted already and its prize is
// paid when the wheel stops.
bool LuckyTurnDialog::OnBackKey() {
    BtnCloseClick();
    return true;
}

void LuckyTurnDialog::Register() {
    TurnItem::Register();
    Engine::TypeRegistry::Register<LuckyTurnDialog>("LuckyTurnDialog")
        .Field("panel", &LuckyTurnDialog::panel)
        .Field("goCircle", &LuckyTurnDialog::goCircle)
        .Field("txtFreeTimes", &LuckyTurnDialog::txtFreeTimes)
        .Field("txtUpgradeTimes", &LuckyTurnDialog::txtUpgradeTimes)
        .Field("goLight", &LuckyTurnDialog::goLight)
        .Field("TurnItems", &LuckyTurnDialog::TurnItems)
        .Field("adsIcon", &LuckyTurnDialog::adsIcon)
        .Field("vipIcon", &LuckyTurnDialog::vipIcon)
        .Field("btnAds", &LuckyTurnDialog::btnAds)
        .Field("btnUpgrade", &LuckyTurnDialog::btnUpgrade)
        .Field("btnClose", &LuckyTurnDialog::btnClose);
}

}  // namespace UI
