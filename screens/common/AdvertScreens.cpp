#include "screens/common/AdvertScreens.h"

#include "platform/ads/AdsScreens.h"
#include "screens/account/ZuvoAdDialog.h"
#include "screens/tips/WaitTip.h"

namespace UI::AdvertScreens {

void Install() {
    GameClient::SetAdsScreens({
        .OpenZuvoAd =
            [](GameClient::ZuvoRewardHandler onReward) { ZuvoAdDialog::Show(std::move(onReward)); },
        .ShowWait = [] { WaitTip::Show(); },
        .HideWait = [] { WaitTip::Hide(); },
    });
}

void Remove() { GameClient::SetAdsScreens({}); }

}  // namespace UI::AdvertScreens
