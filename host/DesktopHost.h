#pragma once
// The desktop stand-in for the phone's host application. It answers every numbered call of the
// bridge the way a host would, through the bridge alone: start-up configuration and login data,
// device id and information, package type, purchases, restores, adverts, scans and logins with
// the outcomes its settings choose, and it keeps a record of what the game asked for
// (notifications with their times, vibrations, shares, analytics events, pages, every call).
// Its events ("Config.Update", "User.Logout", "IAP.Update", "IAP.Result") are pushed by Push*.
//
// Answers go to the game's listener at once, inside the call (the bridge hands them on a frame
// later, as it does with a phone's host), or after the settings' answerSeconds. With
// advertSeconds, an advert that plays shows the stand-in panel (host/AdvertStandIn.h) until its
// countdown ends or the player closes it; closing it early skips the advert.
//
// A paid online order (one with an "orderId") is reported to the game-centre service as the
// store would report it (a form post of "orderId" to "/store/paid"), and only an order the
// service took is answered as paid.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/JObject.h"
#include "host/HostSettings.h"
#include "platform/NativeHost.h"

namespace Host {

using GameClient::INativeListener;
using GameClient::NativeArgs;
using GameClient::NativeMap;
using GameClient::NativeValue;

struct NotificationRecord {
    std::string title;
    std::string message;
    std::int64_t timeMilliseconds = 0;  // since 1970-01-01 UTC
    bool repeatDaily = false;
};

struct VibrationRecord {
    std::int32_t duration = 0;
    std::int32_t amplitude = 0;
};

struct ShareRecord {
    std::string text;
    std::string imagePath;
    std::string url;
};

struct ReportedEvent {
    std::string id;
    NativeMap parameters;
};

class DesktopHost final : public GameClient::INativeHost {
public:
    explicit DesktopHost(HostSettings settings = {});

    std::string GetFunc(std::int32_t number) override;
    NativeValue Call(const std::string& method, const NativeArgs& args) override;

    // May change between calls; later answers follow it.
    HostSettings& Settings() { return settings_; }

    void PushEvent(const std::string& name, const std::string& content);
    void PushConfigUpdate(const KPlugin::Data::Json::JObject& config);
    void PushLogout();
    // `prices`: store product id -> price text.
    void PushIAPUpdate(const KPlugin::Data::Json::JObject& prices);
    void PushIAPResult();

    bool HasListener() const { return listener_ != nullptr; }

    // Every call's method name, in order.
    const std::vector<std::string>& Calls() const { return calls_; }
    int CountOf(const std::string& method) const;
    // Scheduled and not cleaned since.
    const std::vector<NotificationRecord>& Notifications() const { return notifications_; }
    const std::vector<VibrationRecord>& Vibrations() const { return vibrations_; }
    const std::vector<ShareRecord>& Shares() const { return shares_; }
    const std::vector<ReportedEvent>& ReportedEvents() const { return events_; }
    // The JSON texts the game sent with "order", "restore", "updatePrice" and "updateAdsConfig".
    const std::vector<std::string>& Orders() const { return orders_; }
    const std::vector<std::string>& Restores() const { return restores_; }
    const std::vector<std::string>& PriceRequests() const { return priceRequests_; }
    const std::vector<std::string>& AdsConfigs() const { return adsConfigs_; }
    const std::vector<std::string>& OpenedPages() const { return pages_; }
    bool BannerShown() const { return bannerShown_; }

private:
    using Method = NativeValue (DesktopHost::*)(const NativeArgs&);
    static const std::map<std::string, Method, std::less<>>& Methods();

    void Answer(std::int32_t id, const std::string& content);
    void AnswerObject(std::int32_t id, const KPlugin::Data::Json::JObject& content);
    // The answers of one person-facing call: start (adverts only) and finish, by outcome.
    void AnswerOutcome(Outcome outcome, std::int32_t id, const std::string& success);
    // The same after answerSeconds.
    void AnswerOutcomeLater(Outcome outcome, std::int32_t id, const std::string& success);
    void AnswerAdvert(Outcome outcome, const char* kindKey, std::int32_t startId,
                      std::int32_t finishId);
    void ReportPaidOrder(const std::string& orderId, std::int32_t id);
    KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> LoginData() const;
    std::string DeviceId() const;

    NativeValue SetCallback(const NativeArgs& args);
    NativeValue ReportEvent(const NativeArgs& args);
    NativeValue GetChannelName(const NativeArgs& args);
    NativeValue GetPkgType(const NativeArgs& args);
    NativeValue GetDeviceID(const NativeArgs& args);
    NativeValue GetDeviceInfo(const NativeArgs& args);
    NativeValue Init(const NativeArgs& args);
    NativeValue Login(const NativeArgs& args);
    NativeValue Order(const NativeArgs& args);
    NativeValue Restore(const NativeArgs& args);
    NativeValue Quit(const NativeArgs& args);
    NativeValue OpenWebView(const NativeArgs& args);
    NativeValue IsVideoAdsReady(const NativeArgs& args);
    NativeValue ShowVideoAds(const NativeArgs& args);
    NativeValue ShowInterAds(const NativeArgs& args);
    NativeValue ShowBannerAds(const NativeArgs& args);
    NativeValue HideBannerAds(const NativeArgs& args);
    NativeValue ShowPlacedAds(const NativeArgs& args);
    NativeValue ShowLeaderboard(const NativeArgs& args);
    NativeValue ReportLeaderboard(const NativeArgs& args);
    NativeValue Share(const NativeArgs& args);
    NativeValue Vibrator(const NativeArgs& args);
    NativeValue ConnectSNS(const NativeArgs& args);
    NativeValue LocalNotification(const NativeArgs& args);
    NativeValue CleanNotification(const NativeArgs& args);
    NativeValue UpdatePrice(const NativeArgs& args);
    NativeValue CameraScan(const NativeArgs& args);
    NativeValue SavePhoto(const NativeArgs& args);
    NativeValue CloudArchive(const NativeArgs& args);
    NativeValue UpdateAdsConfig(const NativeArgs& args);
    NativeValue Nothing(const NativeArgs& args);

    HostSettings settings_;
    std::shared_ptr<INativeListener> listener_;
    std::vector<std::string> calls_;
    std::vector<NotificationRecord> notifications_;
    std::vector<VibrationRecord> vibrations_;
    std::vector<ShareRecord> shares_;
    std::vector<ReportedEvent> events_;
    std::vector<std::string> orders_;
    std::vector<std::string> restores_;
    std::vector<std::string> priceRequests_;
    std::vector<std::string> adsConfigs_;
    std::vector<std::string> pages_;
    bool bannerShown_ = false;
};

}  // namespace Host
