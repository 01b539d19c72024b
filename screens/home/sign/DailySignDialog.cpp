/*
 * Drives the sign-in calendar over the state kept by the sign-in module. Each showing has the
 * module check the streak, then uses its status to choose between delayed buttons and the note,
 * and fills the day cells. The cell to collect is remembered in todayItem, which Sign later ticks.
 * The plain button signs at once, while the video button signs from the advert's callback.
 */
#include "screens/home/sign/DailySignDialog.h"

#include <string>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/DailySignModule.h"
#include "client/modules/ItemTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "screens/common/Analytics.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/currency/CoinDiamond.h"
#include "screens/home/audio/AudioManager.h"

namespace UI {

namespace {

using GameClient::Client;
using GameClient::DailySignModule;
using GameClient::DailyStatus;
using KPlugin::Localization::LocalizedUtil;

// Returns null when either the client or its sign-in module is absent; callers test for it.
DailySignModule* SignIn() {
    Client* client = Client::Ins();
    return client ? client->Sign : nullptr;
}

// Shared by the click and finish reports, so both carry the same place. The list is built once, on
// first use.
const GameClient::StatParams& DoubleSignPlace() {
    // The design reports this advert with "scene", where every other says "scenes".
    static const GameClient::StatParams PLACE = {{"scene", std::string("DoubleSign")},
                                                 {"local", std::string("DailySignDialog")}};
    return PLACE;
}

}  // namespace

void DailySignDialog::Show() { DialogStack::Overlay(PrefabName); }

void DailySignDialog::OnCreated() {
    if (panel) SUtility::UI_DialogAnimation_Scale(*panel);
    ScreenWidgets::Bind(btnSign, this, &DailySignDialog::BtnSign);
    ScreenWidgets::Bind(btnADS, this, &DailySignDialog::BtnAdsSign);
    ScreenWidgets::Bind(btnClose, this, &DailySignDialog::BtnClose);
}

void DailySignDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<DailySignDialog>::OnUIShow(args);
    DailySignModule* signIn = SignIn();
    if (!signIn) return;
    // Runs before Status and DayNum are read below, so both reflect the check.
    signIn->CheckSign();
    ReFreshBtnVipText();

    // Drops a sequence left from an earlier showing, whose callback could otherwise bring the
    // buttons up early or on a day already collected.
    buttonsComing.Kill();
    const DailyStatus status = signIn->Status();
    if (status == DailyStatus::CanGet || status == DailyStatus::Break) {
        // Neither the buttons nor the note until the buttons come up.
        ScreenWidgets::SetShown(btnSign, false);
        ScreenWidgets::SetShown(btnADS, false);
        ScreenWidgets::SetShown(goSigntip, false);
        Engine::Ref<DailySignDialog> self(this);
        buttonsComing = Engine::Sequence::Create();
        // The callback fetches the dialog again because it may be gone after the delay. The plain
        // button is shown first, then set to 0.6 of full size and grown to 1 over one second.
        buttonsComing.AppendInterval(BUTTONS_DELAY).AppendCallback([self] {
            DailySignDialog* dialog = self.Get();
            if (!dialog) return;
            dialog->SetSignBtn(true);
            if (dialog->btnSign) {
                Engine::Node* button = dialog->btnSign->GetNode();
                button->SetLocalScale({BUTTON_START_SCALE, BUTTON_START_SCALE, 1});
                Engine::Tweens::Scale(button, {1, 1, 1}, BUTTON_GROW_SECONDS)
                    .SetTimeMode(Engine::TimeMode::Unscaled);
            }
        });
        buttonsComing.SetTimeMode(Engine::TimeMode::Unscaled);
    } else if (status == DailyStatus::AlreadyGet) {
        SetSignBtn(false);
    }

    // Forgets the cell of an earlier showing; if no cell matches below, Sign has none to tick.
    todayItem = {};
    todayReward = 0;
    for (std::size_t i = 0; i < SignItems.size(); ++i) {
        SignItem* cell = SignItems[i].Get();
        // Cells count from 0 and days from 1, so cell 0 asks for day 1.
        const GameClient::SignItemInfo* reward = signIn->GetDayReward(static_cast<int>(i) + 1);
        if (!cell || !reward) continue;
        cell->SetData(*reward);
        // DayNum counts the days collected, so it is also the index of the next cell. With DayNum
        // 2, days 1 and 2 are ticked and cell 2, day 3, is highlighted. This must follow SetData,
        // which clears the highlight.
        if (status != DailyStatus::AlreadyGet && signIn->DayNum == static_cast<int>(i)) {
            todayItem = SignItems[i];
            todayReward = reward->data.Count;
            cell->SetToday(true);
        }
    }
    GameClient::Utility::Ads_ShowBanner();
}

// Keeps the delayed callback from showing buttons on a disabled dialog.
void DailySignDialog::OnDisabled() { buttonsComing.Kill(); }

void DailySignDialog::ReFreshBtnVipText() {
    if (SignText) SignText->SetText(LocalizedUtil::T("DailySignDialog_ReFreshBtnVipText"));
}

void DailySignDialog::SetSignBtn(bool show) {
    ScreenWidgets::SetShown(btnSign, show);
    ScreenWidgets::SetShown(btnADS, show);
    ScreenWidgets::SetShown(goSigntip, !show);
}

void DailySignDialog::Sign(bool isAdsSign) {
    DailySignModule* signIn = SignIn();
    if (!signIn) return;
    // The buttons go before the module is asked, so a second press cannot follow from this dialog.
    SetSignBtn(false);
    // Updates the one cell in place, without refilling the whole row.
    if (SignItem* today = todayItem.Get()) {
        today->SetToday(false);
        today->SetTick();
    }
    // Nothing is paid on a day that cannot be signed; then nothing flies either.
    if (!signIn->Sign(isAdsSign)) return;
    if (AudioManager* audio = AudioManager::Ins()) audio->PlaySfx(PRIZE_CLIP);
    if (CoinDiamond* counter = CoinDiamond::Ins())
        counter->GetCurrencyEff({0, 0, 0}, GameClient::CurrencyType::Coin);
}

void DailySignDialog::BtnSign() { Sign(false); }

void DailySignDialog::BtnAdsSign() {
    Analytics::Report("Ad_Reward_Any_Click", DoubleSignPlace());
    Analytics::Report("Ad_Reward_DoubleSign_Click", {{"AdRewardDoubleSignClick", 1}});
    Engine::Ref<DailySignDialog> self(this);
    // The finish reports and the doubled sign-in wait for this callback. With the dialog still
    // there, Sign also updates the cell and plays the sound; otherwise the module is called
    // directly and only the payment happens.
    GameClient::Utility::Ads_ShowVideo([self] {
        Analytics::Report("Ad_Reward_Any_Finish", DoubleSignPlace());
        Analytics::Report("Ad_Reward_DoubleSign_Finish", {{"AdRewardDoubleSignFinish", 1}});
        if (DailySignDialog* dialog = self.Get()) {
            dialog->Sign(true);
        } else if (DailySignModule* signIn = SignIn()) {
            // The dialog was closed while the video played: the watched video still pays.
            signIn->Sign(true);
        }
    });
}

void DailySignDialog::BtnClose() { DialogStack::Back(); }

void DailySignDialog::Register() {
    SignItem::Register();
    Engine::TypeRegistry::Register<DailySignDialog>("DailySignDialog")
        .Field("panel", &DailySignDialog::panel)
        .Field("SignItems", &DailySignDialog::SignItems)
        .Field("btnADS", &DailySignDialog::btnADS)
        .Field("btnSign", &DailySignDialog::btnSign)
        .Field("btnClose", &DailySignDialog::btnClose)
        .Field("goSigntip", &DailySignDialog::goSigntip)
        .Field("SignText", &DailySignDialog::SignText);
}

}  // namespace UI
