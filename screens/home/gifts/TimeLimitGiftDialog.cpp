/*
 * Runs the sale of a timed gift pack and keeps its countdown current. Creation subscribes to the
 * game module's refresh event, and each event redraws the time until OnDestroyed unsubscribes.
 * Each showing looks the pack up again into firstGift, which OnBuyClick then sells. The purchase's
 * follow-up updates the home board and the offer's flag, and leaves boughtBeforeClose for
 * OnUIClose to read.
 */
#include "screens/home/gifts/TimeLimitGiftDialog.h"

#include <string>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "foundation/time/SUtility.h"
#include "screens/common/Analytics.h"
#include "screens/common/DialogStack.h"
#include "screens/common/PurchaseFlow.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/MainBoard.h"
#include "screens/home/gifts/GiftProducts.h"

namespace UI {
namespace {

using GameClient::GameModule;

// Without a client the time counts as 0 seconds, so a report still carries a value.
std::string TimeLeft() {
    GameClient::Client* client = GameClient::Client::Ins();
    const std::int64_t seconds = client ? client->Game->GetRealTime() : 0;
    return SUtility::Kit_NumToTime(static_cast<float>(seconds));
}

// Both purchase reports share this event name and differ in their local value. The time is read
// when the report is made, so the two may carry different times.
void ReportBought(const char* local) {
    Analytics::Report("Time_Pack_Buy_Finish",
                      {{"time", TimeLeft()}, {"local", std::string(local)}});
}

}  // namespace

void TimeLimitGiftDialog::Show() { DialogStack::Overlay(PrefabName); }

void TimeLimitGiftDialog::OnCreated() {
    // The listener tests this reference before use, so a refresh that finds the dialog gone does
    // nothing.
    Engine::Ref<TimeLimitGiftDialog> self(this);
    timeListener = GameModule::RefreshTimeLeftGiftTime.Add([self] {
        if (self) self->ReFreshTimeTxt();
    });
    if (GameClient::Client* client = GameClient::Client::Ins())
        client->Game->SetTimeLimitGiftTime();
    ScreenWidgets::Bind(btnBuy, this, &TimeLimitGiftDialog::OnBuyClick);
    ScreenWidgets::Bind(btnClose, this, &TimeLimitGiftDialog::OnCloseClick);
}

void TimeLimitGiftDialog::OnDestroyed() {
    // Needs the id kept by OnCreated; without the removal the event would go on holding a callback
    // for a destroyed dialog.
    GameModule::RefreshTimeLeftGiftTime.Remove(timeListener);
    timeListener = 0;
}

void TimeLimitGiftDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    if (panel) SUtility::UI_DialogAnimation_1(*panel);
    GameClient::Utility::Ads_ShowBanner();
    // A purchase can finish after the dialog closed and set the flag then; clearing it here keeps
    // that from being reported by the next closing.
    boughtBeforeClose = false;
    // The countdown reads right from the first frame, not only from the next tick.
    ReFreshTimeTxt();
    // The result may be empty, which OnBuyClick checks before it buys.
    firstGift = GiftProducts::OfferPack(
        GameClient::ProductType::FirstTimeLimitPackage,
        {FirstGift_Coin, FirstGift_Item_1, FirstGift_Item_2, FirstGift_Item_3, FirstGift_Item_4},
        Price);
}

void TimeLimitGiftDialog::OnUIClose() {
    KUI::UIBehaviour::OnUIClose();
    if (boughtBeforeClose) ReportBought("TimePackDialog");
    boughtBeforeClose = false;
}

void TimeLimitGiftDialog::ReFreshTimeTxt() {
    if (!txtTime) return;
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return;
    GameModule& game = *client->Game;
    if (game.IsTimeLimitRewardShow()) {
        txtTime->SetText(OVER_TEXT);
        return;
    }
    // Asking for the time left also ends the gift when none is left.
    const std::string left = SUtility::Kit_NumToTime(static_cast<float>(game.GetRealTime()));
    // The flag is read a second time because GetRealTime may just have set it. At expiry the first
    // check is false, the call ends the gift, and this check then picks "00:00:00".
    txtTime->SetText(game.IsTimeLimitRewardShow() ? std::string(OVER_TEXT)
                                                  : KPlugin::Localization::LocalizedUtil::T(
                                                        "UI_TIMELIMITGIFTDIALOG_TXT_TIME", {left}));
}

void TimeLimitGiftDialog::OnBuyClick() {
    if (!firstGift) {
        GiftProducts::TipNoPack();
        return;
    }
    Engine::Ref<TimeLimitGiftDialog> self(this);
    PurchaseFlow::Steps steps;
    // Only the last step needs the dialog. The report, the home board and the offer's flag are
    // handled even when it has gone by the time the purchase completes.
    steps.followUp = [self](const auto&) {
        ReportBought("TimeLimitGiftDialog");
        if (MainBoard* home = MainBoard::Ins()) home->CheckTimeLimitReward();
        if (GameClient::Client* client = GameClient::Client::Ins())
            client->Game->SetIsTimeLimitRewardShow(true);
        if (self) self->boughtBeforeClose = true;
    };
    PurchaseFlow::Buy(*firstGift, std::move(steps));
}

void TimeLimitGiftDialog::OnCloseClick() { DialogStack::Back(); }

bool TimeLimitGiftDialog::OnBackKey() {
    OnCloseClick();
    return true;
}

void TimeLimitGiftDialog::Register() {
    Engine::TypeRegistry::Register<TimeLimitGiftDialog>("TimeLimitGiftDialog")
        .Field("panel", &TimeLimitGiftDialog::panel)
        .Field("txtTime", &TimeLimitGiftDialog::txtTime)
        .Field("FirstGift_Coin", &TimeLimitGiftDialog::FirstGift_Coin)
        .Field("FirstGift_Item_1", &TimeLimitGiftDialog::FirstGift_Item_1)
        .Field("FirstGift_Item_2", &TimeLimitGiftDialog::FirstGift_Item_2)
        .Field("FirstGift_Item_3", &TimeLimitGiftDialog::FirstGift_Item_3)
        .Field("FirstGift_Item_4", &TimeLimitGiftDialog::FirstGift_Item_4)
        .Field("Price", &TimeLimitGiftDialog::Price)
        .Field("btnBuy", &TimeLimitGiftDialog::btnBuy)
        .Field("btnClose", &TimeLimitGiftDialog::btnClose);
}

}  // namespace UI
