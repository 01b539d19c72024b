#include "platform/AdsModule.h"

#include "client/Client.h"
#include "platform/NativeModule.h"

namespace GameClient {
namespace {

NativeModule& Native() { return *Client::Ins()->Native; }

}  // namespace

void AdsModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) {
    cb();
    Native().InitAds();
}

void AdsModule::ShowBanner(const std::string& placement) { Native().ShowBannerAds(placement); }

void AdsModule::HideBanner() { Native().HideBannerAds(); }

void AdsModule::ShowInter(const std::string& placement, NativeHandler onStart,
                          NativeHandler onFinish) {
    Native().ShowInterAds(placement, std::move(onStart), std::move(onFinish));
}

bool AdsModule::IsVideoReady(const std::string& placement) {
    return Native().IsVideoAdsReady(placement);
}

void AdsModule::ShowVideo(const std::string& placement, NativeHandler onStart,
                          NativeHandler onFinish) {
    Native().ShowVideoAds(placement, std::move(onStart), std::move(onFinish));
}

void AdsModule::ShowInterOnPause(std::int64_t& pauseTime) { pauseTime = 0; }

void AdsModule::ShowInterOnLevelPass(int, const std::string&) {}

}  // namespace GameClient
