/*
 * Turns the client's service requests into host calls and brings the answers back. A request goes
 * through `Call`, which resolves name, number and host method in turn; a handler is first filed by
 * `Wrap`, and its number travels among the arguments. The host answers through the listener given
 * in `Init`, which finds the running client's bridge, and that bridge runs the handler a frame
 * later. The host and the device id outlive the module, while handlers belong to it. So `SetHost`
 * must come before `Init`, and `Init` before a request that expects an answer.
 */
#include "platform/NativeModule.h"

#include <algorithm>

#include "client/Client.h"
#include "client/Defines.h"
#include "engine/application/Application.h"
#include "engine/core/Log.h"
#include "foundation/engine/SecurePrefs.h"
#include "platform/LoginModule.h"
#include "platform/NativeFuncs.h"

namespace GameClient {
namespace {

// Compared after spaces are removed, and treated like an empty answer from the host.
constexpr std::string_view NO_DEVICE_ID = "00000000-0000-0000-0000-000000000000";

// What stays for the whole run, across restarts of the client.
struct Binding {
    std::shared_ptr<INativeHost> host;
    std::string deviceID;
};

Binding& Bound() {
    static Binding binding;
    return binding;
}

// Handed to the host in "setCallback"; forwards to the bridge of whichever client runs now.
class AndroidDelegate final : public INativeListener {
public:
    void onCallback(std::int32_t id, const std::string& content) override {
        // The bridge is looked up anew for each answer, so the listener holds no pointer to a
        // bridge that a restart has destroyed. With no client or no bridge the answer is dropped.
        if (NativeDelegate* bridge = Current()) bridge->OnCallback(id, content);
    }
    void onEvent(const std::string& name, const std::string& content) override {
        if (NativeDelegate* bridge = Current()) bridge->OnEvent(name, content);
    }

private:
    static NativeDelegate* Current() {
        Client* client = Client::Ins();
        return client && client->Native ? client->Native->Delegate() : nullptr;
    }
};

// A result of another type, such as std::monostate from a call without a result, becomes an empty
// string.
std::string Text(const NativeValue& result) {
    const auto* text = std::get_if<std::string>(&result);
    return text ? *text : std::string();
}

}  // namespace

// Clears the id remembered for this run but not the stored one, which `GetDeviceID` still reads
// before it asks the new host.
void NativeModule::SetHost(std::shared_ptr<INativeHost> host) {
    Bound().host = std::move(host);
    Bound().deviceID.clear();
    NativeDelegate::RestartNumbering();
}

bool NativeModule::HasHost() { return Bound().host != nullptr; }

// For example, "quit" gives number 16, `GetFunc(16)` gives the host's method name, and that method
// runs with `args`. A failure at any of these lookups throws NativeFuncError before a host method
// has run.
NativeValue NativeModule::Call(std::string_view name, NativeArgs args) {
    // A copy of the pointer, so the host stays alive until the call returns even if `SetHost`
    // replaces it meanwhile.
    const std::shared_ptr<INativeHost> host = Bound().host;
    if (!host)
        throw NativeFuncError("NativeFunc " + std::string(name) +
                              ": no host application is connected");
    const auto number = FindNativeFunc(name);
    if (!number) throw NativeFuncError("NativeFunc " + std::string(name) + " not found in dict");
    const std::string method = host->GetFunc(*number);
    if (method.empty()) throw NativeFuncError("NativeFunc " + std::string(name) + " not found");
    return host->Call(method, args);
}

// Gives the number to send in place of a handler. An empty handler is tested first, so a caller
// that wants no answer gets -1 without the warning.
std::int32_t NativeModule::Wrap(NativeHandler handler) {
    if (!handler) return -1;
    if (!nativeDelegate) {
        Engine::Log::Warning(
            "[Native] a host answer was asked for before the bridge started; it cannot arrive");
        return -1;
    }
    return nativeDelegate->WrapCallback(std::move(handler));
}

// The order matters: the bridge must exist before `Wrap` can file a handler, and the listener must
// be with the host before "init" asks for an answer. Running it again replaces the bridge, and
// with it the waiting handlers and the event registrations.
void NativeModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) {
    // Looks the client up when the answer arrives; if there is none by then, the action is dropped
    // and its handler never runs.
    nativeDelegate = std::make_unique<NativeDelegate>([](std::function<void()> action) {
        if (Client* client = Client::Ins()) client->CallNextFrame(std::move(action));
    });
    // Registered before the host gets its listener, so an update pushed straight away already has
    // its handler.
    nativeDelegate->RegisterEvent(std::string(Defines::ConfigUpdateEvent),
                                  [](const JRef<JObject>& content) {
                                      if (Client* client = Client::Ins())
                                          client->Config.UpdateThirdConfig(content);
                                  });
    Call("setCallback", {std::make_shared<AndroidDelegate>()});
    Call("init", {Wrap([this, cb = std::move(cb)](const JRef<JObject>& answer) {
             OnInitAnswer(answer, cb);
         })});
}

// Start-up goes on whatever the host said: without an answer object the native configuration gets
// an empty object and the login data becomes null. `cb` is called unchecked, so `Init` needs a
// callable one.
void NativeModule::OnInitAnswer(const JRef<JObject>& answer, const std::function<void()>& cb) {
    if (Client* client = Client::Ins()) {
        client->Config.UpdateNativeConfig(answer ? (*answer)["Config"]->OptObject()
                                                 : JObject::New());
        // The login module may be absent, in which case the login data is left out and start-up
        // still continues.
        if (client->Login)
            client->Login->LoginData = answer ? (*answer)["LoginData"]->GetObject() : nullptr;
    }
    cb();
}

// Returns 0 when the bridge has not started and nothing was registered. Real tokens start at 1, so
// passing 0 to `RemoveEvent` later removes nothing.
NativeEventToken NativeModule::RegisterEvent(const std::string& name, NativeHandler handler) {
    return nativeDelegate ? nativeDelegate->RegisterEvent(name, std::move(handler)) : 0;
}

void NativeModule::RemoveEvent(const std::string& name, NativeEventToken token) {
    if (nativeDelegate) nativeDelegate->RemoveEvent(name, token);
}

void NativeModule::OnEvent(const std::string& name, const std::string& content) {
    if (nativeDelegate) nativeDelegate->OnEvent(name, content);
}

// Looks in three places in turn: the id remembered for this run, the stored one, then the host.
// The host is therefore not asked again once an id has been stored.
std::string NativeModule::GetDeviceID() {
    std::string& cached = Bound().deviceID;
    if (!cached.empty()) return cached;
    if (std::string stored = KPlugin::SecurePrefs::GetString(Defines::SettingUDID);
        !stored.empty()) {
        cached = stored;
        return cached;
    }
    // Should the host fail below, the engine's id serves for the rest of the run, unstored.
    cached = Engine::Application::DeviceUniqueIdentifier();
    // Without a host this throws to the caller, but `cached` is already filled, so the next call
    // returns the engine's id instead of throwing again.
    std::string fromHost = Text(Call("getDeviceID"));
    std::erase(fromHost, ' ');
    // Here the host did answer, though without a usable id, so the engine's id is stored too and
    // stays the same in later runs.
    if (fromHost.empty() || fromHost == NO_DEVICE_ID) fromHost = cached;
    KPlugin::SecurePrefs::SetString(Defines::SettingUDID, fromHost);
    cached = fromHost;
    return cached;
}

void NativeModule::RequestTracking(const NativeHandler& handler) {
    if (!handler) return;
    JRef<JObject> status = JObject::New();
    status->Set("Status", 1);
    handler(status);
}

// The parameters travel as one NativeMap value, not as JSON text, so numbers reach the host as
// doubles.
void NativeModule::ReportEvent(const std::string& eventId, const NativeMap& parameters) {
    Call("reportEvent", {eventId, parameters});
}

std::string NativeModule::GetChannelName() { return Text(Call("getChannelName")); }

std::string NativeModule::GetPkgType() { return Text(Call("getPkgType")); }

JRef<JObject> NativeModule::GetDeviceInfo() {
    return JObject::OptParse(Text(Call("getDeviceInfo")));
}

void NativeModule::Login(const JRef<JObject>& ext, NativeHandler handler) {
    Call("login", {ext ? ext->ToString() : std::string("{}"), Wrap(std::move(handler))});
}

void NativeModule::Logout() { Call("logout"); }

// The order is turned into text before the host sees it, so `info` need not outlive this call.
void NativeModule::Order(const JObject& info, NativeHandler handler) {
    Call("order", {info.ToString(), Wrap(std::move(handler))});
}

void NativeModule::Restore(const JObject& info, NativeHandler handler) {
    Call("restore", {info.ToString(), Wrap(std::move(handler))});
}

void NativeModule::OpenUserCenter() { Call("openUserCenter"); }

void NativeModule::Quit() { Call("quit"); }

void NativeModule::OpenNativeView(const std::string& url) { Call("openWebView", {url}); }

void NativeModule::Review() { Call("review"); }

void NativeModule::MoreGame() { Call("moreGame"); }

void NativeModule::InitAds() { Call("initAds"); }

// A result that is not a bool counts as not ready, so a host that returns the integer 1 gives
// false.
bool NativeModule::IsVideoAdsReady(const std::string& placement) {
    const NativeValue ready = Call("isVideoAdsReady", {placement});
    const auto* flag = std::get_if<bool>(&ready);
    return flag != nullptr && *flag;
}

// Start and finish get separate one-shot numbers, filed from left to right: if the last number was
// 4, start is 5 and finish is 6. Without a start handler the host gets -1 and finish takes 5.
void NativeModule::ShowVideoAds(const std::string& placement, NativeHandler onStart,
                                NativeHandler onFinish) {
    Call("showVideoAds", {placement, Wrap(std::move(onStart)), Wrap(std::move(onFinish))});
}

void NativeModule::ShowInterAds(const std::string& placement, NativeHandler onStart,
                                NativeHandler onFinish) {
    Call("showInterAds", {placement, Wrap(std::move(onStart)), Wrap(std::move(onFinish))});
}

void NativeModule::ShowBannerAds(const std::string& placement) {
    Call("showBannerAds", {placement});
}

void NativeModule::HideBannerAds() { Call("hideBannerAds"); }

// `rect` goes to the host as it stands; its format is not checked here.
void NativeModule::ShowNativeAds(const std::string& placement, const std::string& rect) {
    Call("showNativeAds", {placement, rect});
}

void NativeModule::HideNativeAds() { Call("hideNativeAds"); }

void NativeModule::ShowFloatAds(const std::string& placement, const std::string& rect) {
    Call("showFloatAds", {placement, rect});
}

void NativeModule::HideFloatAds() { Call("hideFloatAds"); }

void NativeModule::ShowBoxAds(const std::string& placement, const std::string& rect) {
    Call("showBoxAds", {placement, rect});
}

void NativeModule::HideBoxAds() { Call("hideBoxAds"); }

void NativeModule::InitLeaderboard() { Call("initLeaderboard"); }

void NativeModule::ShowLeaderboard(const std::string& id) { Call("showLeaderboard", {id}); }

void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
    Call("reportLeaderboard", {id, score});
}

void NativeModule::Share(const std::string& text, const std::string& imagePath,
                         const std::string& url) {
    Call("share", {text, imagePath, url});
}

void NativeModule::Vibrator(std::int32_t duration, std::int32_t amplitude) {
    Call("vibrator", {duration, amplitude});
}

void NativeModule::ConnectSNS(const std::string& network, NativeHandler handler) {
    Call("connectSNS", {network, Wrap(std::move(handler))});
}

// The time needs 64 bits: a moment such as 1700000000000 ms is far beyond the 32-bit limit of
// 2147483647. NativeValue keeps the two widths as separate types, so changing the parameter's type
// also changes what the host receives.
void NativeModule::LocalNotification(const std::string& title, const std::string& message,
                                     std::int64_t timeMilliseconds, bool repeatDaily) {
    Call("localNotification", {title, message, timeMilliseconds, repeatDaily});
}

void NativeModule::CleanNotification() { Call("cleanNotification"); }

void NativeModule::UpdatePrice(const JObject& products) {
    Call("updatePrice", {products.ToString()});
}

void NativeModule::Home() { Call("home"); }

void NativeModule::CameraScan(NativeHandler handler) {
    Call("cameraScan", {Wrap(std::move(handler))});
}

// The callback number comes first here, while the other calls that take further arguments put it
// last. Hosts read arguments by position, so keep this order. The image travels as raw bytes.
void NativeModule::SavePhoto(NativeHandler handler, const std::string& fileName,
                             std::vector<std::uint8_t> image) {
    Call("savePhoto", {Wrap(std::move(handler)), fileName, std::move(image)});
}

void NativeModule::CheckCloudArchive(const std::string& fileName, NativeHandler handler) {
    Call("checkCloudArchive", {fileName, Wrap(std::move(handler))});
}

void NativeModule::UploadCloudArchive(const std::string& fileName, NativeHandler handler) {
    Call("uploadCloudArchive", {fileName, Wrap(std::move(handler))});
}

void NativeModule::DownloadCloudArchive(const std::string& fileName, NativeHandler handler) {
    Call("downloadCloudArchive", {fileName, Wrap(std::move(handler))});
}

void NativeModule::UpdateAdsConfig(const JObject& config) {
    Call("updateAdsConfig", {config.ToString()});
}

}  // namespace GameClient
