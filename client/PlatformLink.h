#pragma once
// What the client's own code asks of the platform modules, which build above the client: the
// advertising module for the utility behaviour's advert shortcuts and the game module's video
// check, the native bridge for the notification module's scheduled notifications. The composition
// that registers the modules (platform/ClientModules.cpp) points these at the advertising module
// and the bridge; left null, the requests are skipped, so the client starts and ticks without them.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/json/JObject.h"

namespace GameClient {

// An answer of the host application: its content as an object, absent when the host's text is
// not a JSON object.
using NativeHandler =
    std::function<void(const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject>&)>;

class IAdverts {
public:
    virtual ~IAdverts() = default;

    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInter(const std::string& placement, NativeHandler onStart,
                           NativeHandler onFinish) = 0;
    virtual bool IsVideoReady(const std::string& placement) = 0;
    // The finish answer's "Status" true means the reward is earned.
    virtual void ShowVideo(const std::string& placement, NativeHandler onStart,
                           NativeHandler onFinish) = 0;
    // The interstitial after a return from the background; `pauseTime` is reset to 0.
    virtual void ShowInterOnPause(std::int64_t& pauseTime) = 0;
};

class IHostNotifications {
public:
    virtual ~IHostNotifications() = default;

    // `timeMilliseconds` since 1970-01-01 UTC.
    virtual void LocalNotification(const std::string& title, const std::string& message,
                                   std::int64_t timeMilliseconds, bool repeatDaily) = 0;
    virtual void CleanNotification() = 0;
};

struct PlatformLink {
    IAdverts* Adverts = nullptr;
    IHostNotifications* Notifications = nullptr;
};

}  // namespace GameClient
