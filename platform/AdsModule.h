#pragma once
// Advertising, the game's single entry to adverts. Rewarded videos, interstitials, banners and
// the placed adverts (native, floating and box adverts the host draws over a rectangle of the
// screen) are shown by the host. The module adds the two interstitial pacing rules (after a return
// from the background, after a won level) and, in television mode, the maker's house adverts.
//
// One rewarded video plays at a time: a second request while the first is still answering is
// refused, so a double tap cannot start two videos and pay twice.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/BaseModule.h"
#include "client/PlatformLink.h"
#include "engine/core/Node.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "platform/NativeDelegate.h"
#include "platform/ads/AdsScreens.h"
#include "platform/ads/ZuvoAds.h"

namespace GameClient {

class AdsModule final : public BaseModule, public IAdverts {
public:
    // Completes first, then asks the host to prepare its adverts.
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;
    // In television mode makes the house-advert fetcher, which fetches the first advert.
    void Ready() override;

    void UpdateAdsConfig();
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    void ShowInter(const std::string& placement, NativeHandler onStart,
                   NativeHandler onFinish) override;
    bool IsVideoReady(const std::string& placement) override;
    // The finish answer's "Status" true means the reward is earned. Refused (logged, no handler
    // runs) while another video has not answered yet; true when the video was asked for.
    void ShowVideo(const std::string& placement, NativeHandler onStart,
                   NativeHandler onFinish) override;
    bool IsVideoPlaying() const { return videoPlaying; }

    // The advert covers `rect`, a UI node on a canvas; a null node is logged and nothing shown.
    void ShowNative(const Engine::Node* rect, const std::string& placement);
    void ShowFloat(const Engine::Node* rect, const std::string& placement);
    void ShowBox(const Engine::Node* rect, const std::string& placement);
    void HideNative();
    void HideFloat();
    void HideBox();
    // "left|top|width|height" of `pixels` (canvas pixels, top-left origin) as fractions of the
    // surface, the top measured from the top edge.
    static std::string GetCornerInfo(const Engine::FloatRect& pixels, Engine::TextureSize surface);
    // The same for a node's rect on its canvas.
    static std::string GetCornerInfo(const Engine::Node& rect);

    // The current house advert; absent outside television mode or before the first fetch.
    std::shared_ptr<GameClient::ZuvoAdInfo> ZuvoAdInfo() const;
    bool IsZuvoAdReady();
    // Television mode only: the house-advert screen for the current advert when its reward is
    // still to take, else a new advert fetched first (failure: a tip and false).
    void ShowZuvoAd(ZuvoRewardHandler onReward);
    // The house-advert screen closed: fetch the next advert.
    void CloseZuvoAd();

    // The interstitial after a return from the background; `pauseTime` is reset to 0.
    void ShowInterOnPause(std::int64_t& pauseTime) override;
    void ShowInterOnLevelPass(int playNum, const std::string& pageName);

    std::unique_ptr<ZuvoAds> zuvoAds;
    bool IsRemoveAds = false;

private:
    // The rectangle text, or none (logged with `kind`) for a null node.
    static std::optional<std::string> PlacedRect(const char* kind, const Engine::Node* rect);

    bool videoPlaying = false;
};

}  // namespace GameClient
