#pragma once
// The native bridge, the client's first module: every service of the host application (store
// payments, adverts, analytics, notifications, sharing, vibration, camera scan, web pages, store
// review, device and channel information, login, quitting) is one call here. Each call resolves
// its logical name to the host's method through the fixed call numbers (platform/NativeFuncs.h),
// passes plain values and JSON text, and hands the host a one-shot callback number where an
// answer is expected. Start-up waits for the host's answer to "init".
//
// The host is installed once per run (SetHost); the cached device id belongs to that binding.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "client/BaseModule.h"
#include "client/PlatformLink.h"
#include "platform/NativeDelegate.h"
#include "platform/NativeHost.h"

namespace GameClient {

// A call the host cannot take: "NativeFunc <name> not found in dict" (not a known call) or
// "NativeFunc <name> not found" (the host has no method for its number), or no host at all.
class NativeFuncError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NativeModule final : public BaseModule, public IHostNotifications {
public:
    // The host every call goes to; null unbinds it. Installing a host starts a new binding, so
    // the device id is asked for again.
    static void SetHost(std::shared_ptr<INativeHost> host);
    static bool HasHost();

    // Hands the host its listener, then asks "init"; completes when the host answers. The
    // answer's "Config" goes into the native configuration layer, its "LoginData" to the login
    // module. The host's "Config.Update" event feeds the third configuration layer.
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;

    NativeDelegate* Delegate() const { return nativeDelegate.get(); }
    NativeEventToken RegisterEvent(const std::string& name, NativeHandler handler);
    void RemoveEvent(const std::string& name, NativeEventToken token);
    // The same path the host's events take.
    void OnEvent(const std::string& name, const std::string& content);

    // The stored device id; on first use the host's (spaces removed), or the engine's when the
    // host has none, stored under "UDID".
    std::string GetDeviceID();
    // Answers at once, in this call, with {"Status": 1}; the host is not asked.
    void RequestTracking(const NativeHandler& handler);

    void ReportEvent(const std::string& eventId, const NativeMap& parameters);
    std::string GetChannelName();
    std::string GetPkgType();
    // An empty object when the host's text is not an object.
    JRef<JObject> GetDeviceInfo();
    // `ext` as JSON text ("{}" when absent); the answer object goes to the handler unchanged.
    void Login(const JRef<JObject>& ext, NativeHandler handler);
    void Logout();
    // An answer object means paid (or restored); no object means failed.
    void Order(const JObject& info, NativeHandler handler);
    void Restore(const JObject& info, NativeHandler handler);
    void OpenUserCenter();
    void Quit();
    void OpenNativeView(const std::string& url);
    void Review();
    void MoreGame();
    void InitAds();
    bool IsVideoAdsReady(const std::string& placement);
    // The finish answer's "Status" true means watched to the end.
    void ShowVideoAds(const std::string& placement, NativeHandler onStart, NativeHandler onFinish);
    void ShowInterAds(const std::string& placement, NativeHandler onStart, NativeHandler onFinish);
    void ShowBannerAds(const std::string& placement);
    void HideBannerAds();
    // `rect` is "left|top|width|height" as fractions of the screen.
    void ShowNativeAds(const std::string& placement, const std::string& rect);
    void HideNativeAds();
    void ShowFloatAds(const std::string& placement, const std::string& rect);
    void HideFloatAds();
    void ShowBoxAds(const std::string& placement, const std::string& rect);
    void HideBoxAds();
    void InitLeaderboard();
    void ShowLeaderboard(const std::string& id);
    void ReportLeaderboard(const std::string& id, const std::string& score);
    void Share(const std::string& text, const std::string& imagePath, const std::string& url);
    void Vibrator(std::int32_t duration, std::int32_t amplitude);
    void ConnectSNS(const std::string& network, NativeHandler handler);
    // `timeMilliseconds` since 1970-01-01 UTC.
    void LocalNotification(const std::string& title, const std::string& message,
                           std::int64_t timeMilliseconds, bool repeatDaily) override;
    void CleanNotification() override;
    void UpdatePrice(const JObject& products);
    void Home();
    // Any answer object means a code was scanned.
    void CameraScan(NativeHandler handler);
    void SavePhoto(NativeHandler handler, const std::string& fileName,
                   std::vector<std::uint8_t> image);
    void CheckCloudArchive(const std::string& fileName, NativeHandler handler);
    void UploadCloudArchive(const std::string& fileName, NativeHandler handler);
    void DownloadCloudArchive(const std::string& fileName, NativeHandler handler);
    void UpdateAdsConfig(const JObject& config);

private:
    NativeValue Call(std::string_view name, NativeArgs args = {});
    std::int32_t Wrap(NativeHandler handler);
    void OnInitAnswer(const JRef<JObject>& answer, const std::function<void()>& cb);

    std::unique_ptr<NativeDelegate> nativeDelegate;
};

}  // namespace GameClient
