/*
 * Keeps one process-wide set of screen callbacks, which each install replaces as a whole, empty
 * members included.
 */
#include "platform/ads/AdsScreens.h"

#include <utility>

namespace GameClient {
namespace {

AdsScreens& Installed() {
    static AdsScreens screens;
    return screens;
}

}  // namespace

void SetAdsScreens(AdsScreens screens) { Installed() = std::move(screens); }

const AdsScreens& CurrentAdsScreens() { return Installed(); }

}  // namespace GameClient
