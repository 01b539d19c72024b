#pragma once
// Advertising, the game's single entry to adverts shown by the host. The direct calls (banner,
// interstitial, rewarded video) go to the host already; the two interstitial pacing rules and
// the house adverts are still to come and do nothing yet.
#include <cstdint>
#include <string>

#include "client/BaseModule.h"
#include "client/PlatformLink.h"
#include "platform/NativeDelegate.h"

namespace GameClient {

class AdsModule final : public BaseModule, public IAdverts {
public:
    // Completes first, then asks the host to prepare its adverts.
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;

    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    void ShowInter(const std::string& placement, NativeHandler onStart,
                   NativeHandler onFinish) override;
    bool IsVideoReady(const std::string& placement) override;
    // The finish answer's "Status" true means the reward is earned.
    void ShowVideo(const std::string& placement, NativeHandler onStart,
                   NativeHandler onFinish) override;

    // The interstitial after a return from the background; `pauseTime` is reset to 0.
    void ShowInterOnPause(std::int64_t& pauseTime) override;
    void ShowInterOnLevelPass(int playNum, const std::string& pageName);
};

}  // namespace GameClient
