#pragma once
// What the advertising module needs from the screens, which build above it: the house-advert
// screen and the waiting indicator. The screens install them when the menu starts; until then
// (and in headless runs without screens) opening the house-advert screen is skipped and the
// waiting indicator stays hidden.
#include <functional>

namespace GameClient {

using ZuvoRewardHandler = std::function<void(bool rewarded)>;

struct AdsScreens {
    // Opens the house-advert screen for the current advert; it calls the handler when it closes.
    std::function<void(ZuvoRewardHandler onReward)> OpenZuvoAd;
    std::function<void()> ShowWait;
    std::function<void()> HideWait;
};

// Empty members are skipped.
void SetAdsScreens(AdsScreens screens);
const AdsScreens& CurrentAdsScreens();

}  // namespace GameClient
