// What the configuration and the gift rules let the home screen show: the paid entries, the
// new-player pack, the time-limited gift with its countdown, and the optional entries.
#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "foundation/time/SUtility.h"
#include "screens/home/MainBoard.h"

namespace UI {
namespace {

using GameClient::Client;

// A template may leave out an optional entry; its null reference is simply skipped.
void ShowIf(const Engine::Ref<Engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// Also called by NewPlayerRewardDialog after a purchase, so that the entry disappears once the
// pack counts as bought.
void MainBoard::CheckNewPlayerReward() {
    const Client& client = *Client::Ins();
    ShowIf(goBuyNewPlayerReward, client.Config.SupportIAP && !client.Game->IsBuyNewPlayReward() &&
                                     client.Game->isNewPlayerShowMain());
}

void MainBoard::CheckTimeLimitReward() {
    Client& client = *Client::Ins();
    GameClient::GameModule& game = *client.Game;
    const bool offered =
        client.Config.SupportIAP && !game.IsTimeLimitRewardShow() && !game.isFirstLimitShow();
    // The gift's time is set before its entry becomes active, because RefreshLimitGiftTime counts
    // down only while the entry is active and hides it when no time is left.
    if (offered) game.SetTimeLimitGiftTime();
    ShowIf(goNewPlayLimitGift, offered);
}

// Hiding the entry also ends the countdown: at 1 second left it stays, at 0 it is switched off,
// and the next call returns at the ActiveSelf test.
void MainBoard::RefreshLimitGiftTime() {
    Client& client = *Client::Ins();
    if (!client.Config.SupportIAP || !goNewPlayLimitGift || !goNewPlayLimitGift->ActiveSelf())
        return;
    const std::int64_t secondsLeft = client.Game->GetRealTime();
    if (secondsLeft <= 0) goNewPlayLimitGift->SetActive(false);
    if (txtTime) txtTime->SetText(SUtility::Kit_NumToTime(static_cast<float>(secondsLeft)));
}

void MainBoard::RefreshConfig() {
    const Client& client = *Client::Ins();
    const GameClient::ClientConfig& config = client.Config;
    // The advert entry needs a client that has finished its start-up as well as purchase support,
    // and it goes away for players who removed adverts or are VIP. The entries below depend on the
    // configuration alone.
    ShowIf(goRemoveAds,
           client.Inited && config.SupportIAP && !client.Game->IsNoADS && !client.Player->IsVip());
    ShowIf(GoVip, config.SupportIAP);
    ShowIf(GoShop, config.SupportIAP);
    ShowIf(goRedeem, config.SupportCDKey);
    if (supportMoreBtn) supportMoreBtn->GetNode()->SetActive(config.SupportMoreGame);
    if (redScan) redScan->GetNode()->SetActive(config.SupportScan);
}

// Has the signature of a client event handler; neither argument is read, since RefreshConfig takes
// the whole state from the client again.
void MainBoard::RefreshInfo(const GameClient::ClientEvent&, const GameClient::EventArgs&) {
    RefreshConfig();
}

}  // namespace UI
