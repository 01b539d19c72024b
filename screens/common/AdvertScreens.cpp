/*
 * Hands the advertising module a table of three callbacks that lead to screens, and clears them
 * again by handing over an empty table.
 */
#include "screens/common/AdvertScreens.h"

#include "platform/ads/AdsScreens.h"
#include "screens/common/LaterScreens.h"
#include "screens/tips/WaitTip.h"

namespace UI::AdvertScreens {

void Install() {
    GameClient::SetAdsScreens({
        .OpenZuvoAd =
            [](GameClient::ZuvoRewardHandler) { LaterScreens::Open("AdsModule", "ZuvoAdDialog"); },
        .ShowWait = [] { WaitTip::Show(); },
        .HideWait = [] { WaitTip::Hide(); },
    });
}

void Remove() { GameClient::SetAdsScreens({}); }

}  // namespace UI::AdvertScreens
