/*
 * Turns the game's advert requests into calls on the host bridge and keeps two pieces of state:
 * videoPlaying, which spans a rewarded video from request to finish answer, and zuvoAds, which
 * Ready makes in television mode. Placed adverts pass through PlacedRect and GetCornerInfo, which
 * reduce a UI node to text before the bridge sees it. House adverts take another path, from the
 * fetcher to a screen opened through CurrentAdsScreens. Both pacing methods consult the client's
 * configuration and the new-player check before asking for an interstitial.
 */
#include "platform/AdsModule.h"

#include "client/Client.h"
#include "client/Tips.h"
#include "client/Utility.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/CanvasSurface.h"
#include "foundation/culture/NumberFormat.h"
#include "foundation/time/SUtility.h"
#include "platform/NativeModule.h"
#include "platform/analytics/StatEvent.h"

namespace GameClient {
namespace {

// Dereferences without a check, so the client and its bridge must exist before a method that uses
// this is called.
NativeModule& Native() { return *Client::Ins()->Native; }

// The invariant culture keeps the number format independent of the device's language; a decimal
// comma would change the text the host receives.
std::string Fraction(float value) {
    return KPlugin::Culture::FormatFloat(value, KPlugin::Culture::InvariantCulture());
}

// The opener is an optional hook. When it is empty, only the warning is logged.
void OpenZuvoAdScreen(ZuvoRewardHandler onReward) {
    if (const auto& open = CurrentAdsScreens().OpenZuvoAd) {
        open(std::move(onReward));
    } else {
        Engine::Log::Warning("[AdModule] there is no house-advert screen to open");
    }
}

}  // namespace

void AdsModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) {
    cb();
    Native().InitAds();
}

void AdsModule::Ready() {
    if (!Client::Ins()->Config.TVMode) return;
    // Outside television mode the pointer stays null, which is why the house-advert methods test
    // it before use.
    zuvoAds = std::make_unique<ZuvoAds>();
    zuvoAds->Init();
}

void AdsModule::UpdateAdsConfig() {
    JRef<JObject> config = JObject::New();
    config->Add("IsRemoveAds", IsRemoveAds);
    Native().UpdateAdsConfig(*config);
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
    if (videoPlaying) {
        Engine::Log::Warning("[AdModule] a rewarded video is still playing; this one is not shown");
        return;
    }
    videoPlaying = true;
    Native().ShowVideoAds(placement, std::move(onStart),
                          [this, onFinish = std::move(onFinish)](const JRef<JObject>& answer) {
                              // Cleared before the caller's handler runs, so that handler may ask
                              // for the next video straight away without being refused. The lambda
                              // holds this, so the module has to outlive the host's answer.
                              videoPlaying = false;
                              if (onFinish) onFinish(answer);
                          });
}

// Divides positions and sizes by the surface's, so the host needs no knowledge of the canvas
// resolution. On a 1920 by 1080 surface, a rectangle at 480, 270 sized 960 by 540 gives 0.25,
// 0.25, 0.5 and 0.5. The surface must not have a zero side.
std::string AdsModule::GetCornerInfo(const Engine::FloatRect& pixels, Engine::TextureSize surface) {
    const float width = static_cast<float>(surface.width);
    const float height = static_cast<float>(surface.height);
    return Fraction(pixels.x / width) + "|" + Fraction(pixels.y / height) + "|" +
           Fraction(pixels.width / width) + "|" + Fraction(pixels.height / height);
}

std::string AdsModule::GetCornerInfo(const Engine::Node& rect) {
    const std::optional<Engine::Affine> toPixels = Engine::LocalToPixels(rect);
    const Engine::RectTransform* transform = rect.GetRectTransform();
    // A node without a pixel mapping or without a RectTransform gives an empty rectangle at the
    // origin, so the caller still gets a text of four numbers.
    const Engine::FloatRect pixels = toPixels && transform
                                         ? Engine::PixelBounds(*toPixels, transform->GetRect())
                                         : Engine::FloatRect{};
    return GetCornerInfo(pixels, Engine::CanvasSurface::Size());
}

std::optional<std::string> AdsModule::PlacedRect(const char* kind, const Engine::Node* rect) {
    if (!rect) {
        Engine::Log::Error(std::string("[AdModule]:") + kind + " Rect is NULL");
        return std::nullopt;
    }
    return GetCornerInfo(*rect);
}

void AdsModule::ShowNative(const Engine::Node* rect, const std::string& placement) {
    if (const auto text = PlacedRect("ShowNative", rect)) Native().ShowNativeAds(placement, *text);
}

void AdsModule::ShowFloat(const Engine::Node* rect, const std::string& placement) {
    if (const auto text = PlacedRect("ShowFloat", rect)) Native().ShowFloatAds(placement, *text);
}

void AdsModule::ShowBox(const Engine::Node* rect, const std::string& placement) {
    if (const auto text = PlacedRect("ShowBox", rect)) Native().ShowBoxAds(placement, *text);
}

void AdsModule::HideNative() { Native().HideNativeAds(); }

void AdsModule::HideFloat() { Native().HideFloatAds(); }

void AdsModule::HideBox() { Native().HideBoxAds(); }

std::shared_ptr<GameClient::ZuvoAdInfo> AdsModule::ZuvoAdInfo() const {
    return zuvoAds ? zuvoAds->AdInfo : nullptr;
}

bool AdsModule::IsZuvoAdReady() { return zuvoAds && zuvoAds->IsShow(); }

void AdsModule::ShowZuvoAd(ZuvoRewardHandler onReward) {
    if (!Client::Ins()->Config.TVMode || !zuvoAds) return;
    // An advert whose reward is still open is shown again without a fetch; a rewarded or absent
    // one leads to the fetch below.
    if (zuvoAds->AdInfo && !zuvoAds->AdInfo->IsRewarded) {
        OpenZuvoAdScreen(std::move(onReward));
        return;
    }
    if (const auto& wait = CurrentAdsScreens().ShowWait) wait();
    zuvoAds->GetAd(
        [onReward = std::move(onReward)](bool success, const auto&, const std::string& error) {
            // The wait display is taken down first on both outcomes, so it never stays over the
            // advert screen or the tip.
            if (const auto& hide = CurrentAdsScreens().HideWait) hide();
            if (success) {
                OpenZuvoAdScreen(onReward);
                return;
            }
            ShowTip(error);
            if (onReward) onReward(false);
        });
}

void AdsModule::CloseZuvoAd() {
    if (Client::Ins()->Config.TVMode && zuvoAds) zuvoAds->GetAd({});
}

void AdsModule::ShowInterOnPause(std::int64_t& pauseTime) {
    // Zero means that no pause was recorded.
    if (pauseTime == 0) return;
    Client& client = *Client::Ins();
    const std::int64_t away = SUtility::Stamp_NowDateTime() - pauseTime;
    // Reset before the checks, so one return from the background is judged once, even when it
    // shows no advert.
    pauseTime = 0;
    // With is_sleep_time at 30, an absence of 29 shows nothing and one of 30 goes on to the
    // advert.
    if (away < client.Config.is_sleep_time || client.Game->IsNewPlayer()) return;
    StatEvent::AdIsResumePlay.Trigger({"AdIsResumePlay", 1});
    StatEvent::AdIsPlay.Trigger({"OnApplicationPause", 1});
    Utility::ShowInter("", {}, {});
}

void AdsModule::ShowInterOnLevelPass(int playNum, const std::string& pageName) {
    Client& client = *Client::Ins();
    if (client.Game->IsNewPlayer()) return;
    // The advert is held back only when both limits are unmet. With is_level 5 and is_time 60,
    // level count 3 after 40 is skipped, while count 5 after 40 or count 3 after 60 shows it.
    if (playNum < client.Config.is_level &&
        SUtility::Stamp_NowDateTime() - client.Game->LastShowInterAdsTime() < client.Config.is_time)
        return;
    Utility::ShowInter("", {}, {});
    StatEvent::AdIsLevelPlay.Trigger({"Ad_Is_Level_Play", 1});
    StatEvent::AdIsPlay.Trigger({pageName, 1});
}

}  // namespace GameClient
