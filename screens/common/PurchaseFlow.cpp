/*
 * Runs a purchase as a race between the product's answer and a timer, which share one Attempt. An
 * answer in time stops the timer and goes through the whole sequence of screens. If the timer
 * wins, it closes the indicator itself and leaves a later answer nothing but the grant.
 */
#include "screens/common/PurchaseFlow.h"

#include <memory>
#include <utility>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/localization/LocalizedUtil.h"
#include "platform/IAPModule.h"
#include "screens/common/DialogStack.h"
#include "screens/tips/CommonTip.h"
#include "screens/tips/WaitingDialog.h"

namespace UI::PurchaseFlow {
namespace {

using KPlugin::Localization::LocalizedUtil;

// Both callbacks hold this through a shared_ptr, so it lives as long as either of them can still
// run.
struct Attempt {
    bool answered = false;
    bool timedOut = false;
    Engine::RoutineHandle timer;
};

void CloseWaitingIndicator() {
    // Back closes whatever group is on top, so the waiting dialog must be in that group; otherwise
    // an unrelated screen would close.
    const WaitingDialog* waiting = WaitingDialog::Ins();
    if (waiting && DialogStack::IsOnTop(waiting->GetNode())) DialogStack::Back();
}

void Grant(const Steps& steps, const Steps::Goods& goods) {
    if (steps.beforeGrant) steps.beforeGrant();
    const GameClient::Client* client = GameClient::Client::Ins();
    if (client && client->IAP) client->IAP->UpdateResults(goods, false);
}

void Answer(Attempt& attempt, const Steps& steps, const Steps::Goods& goods) {
    // A repeated answer stops here, so one attempt grants its goods at most once.
    if (attempt.answered) return;
    attempt.answered = true;
    if (GameClient::Utility* utility = GameClient::Utility::Ins(); utility && attempt.timer)
        utility->StopRoutine(attempt.timer);
    const bool bought = goods && goods->Count() > 0;
    if (attempt.timedOut) {
        if (bought) Grant(steps, goods);
        return;
    }
    DialogStack::Back();
    if (!bought) {
        CommonTip::ShowKey(steps.noGoodsTip);
        return;
    }
    Grant(steps, goods);
    if (steps.followUp) steps.followUp(goods);
    if (steps.closeDialog) DialogStack::Back();
}

}  // namespace

void Buy(const GameClient::IAPProduct& product, Steps steps) {
    WaitingDialog::Show();
    auto attempt = std::make_shared<Attempt>();
    if (GameClient::Utility* utility = GameClient::Utility::Ins()) {
        // Unscaled time lets the wait run out even while a dialog holds game time.
        attempt->timer = utility->CallAfter(
            ANSWER_TIMEOUT_SECONDS,
            [attempt] {
                if (attempt->answered) return;
                attempt->timedOut = true;
                CloseWaitingIndicator();
                CommonTip::ShowKey(PENDING_TIP);
            },
            Engine::TimeMode::Unscaled);
    }
    // The purchase starts last, so an answer that arrives within this very call already finds the
    // indicator up and the timer stored.
    product.Consumable([attempt, steps = std::move(steps)](const Steps::Goods& goods) {
        Answer(*attempt, steps, goods);
    });
}

}  // namespace UI::PurchaseFlow
