/*
 * Plays the part of the phone's host: the game asks for a method name by number with GetFunc, then
 * passes that name to Call, which finds the handler in one table, records the name and runs it.
 * Handlers check their arguments with Arg, store what was asked and reply through the Answer
 * methods to the listener that "setCallback" installed. Without a listener, answers and pushed
 * events are dropped, so that call has to come first. Delayed answers hold their own copy of the
 * listener and of the content and do not touch the host again.
 */
#include "host/DesktopHost.h"

#include <algorithm>
#include <stdexcept>

#include "engine/application/Application.h"
#include "engine/core/Log.h"
#include "foundation/files/AtomicFile.h"
#include "host/AdvertStandIn.h"
#include "host/HostDelays.h"
#include "host/MachineIdentity.h"
#include "net/http/HttpManager.h"
#include "platform/NativeFuncs.h"

namespace Host {
namespace {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

// The callback id of a caller that wants no answer. Immediate and delayed answers both test for it
// before they reach the listener.
constexpr std::int32_t NO_CALLBACK = -1;

// Gives the words for Arg's error message. A type without its own line falls through to "a value",
// so a new kind of argument still compiles but gets a vague message.
template <typename T>
const char* KindName() {
    if constexpr (std::is_same_v<T, std::string>) return "text";
    if constexpr (std::is_same_v<T, std::int32_t>) return "a 32-bit integer";
    if constexpr (std::is_same_v<T, std::int64_t>) return "a 64-bit integer";
    if constexpr (std::is_same_v<T, bool>) return "a boolean";
    if constexpr (std::is_same_v<T, NativeMap>) return "a map";
    if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) return "bytes";
    if constexpr (std::is_same_v<T, std::shared_ptr<INativeListener>>) return "a listener";
    return "a value";
}

// The call's argument at `index`, of the kind the bridge passes there.
template <typename T>
const T& Arg(const NativeArgs& args, std::size_t index) {
    // A missing argument and one of another type both end as null here. The type must match
    // exactly: a 64-bit integer is not accepted where a 32-bit one is expected. The returned
    // reference points into `args` and is valid only as long as they are.
    const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    if (!value)
        throw std::invalid_argument("argument " + std::to_string(index) + " must be " +
                                    KindName<T>());
    return *value;
}

// Failures get no answer object, so the game can never take them for success.
constexpr const char* FAILED = "fail";
constexpr const char* CANCELLED = "cancel";

// Builds an object with the single field "Status". Orders and restores send it with true; adverts
// use false for one that was not watched to its end.
std::string StatusAnswer(bool watched) {
    JRef<JObject> status = JObject::New();
    status->Set("Status", watched);
    return status->ToString();
}

// Accepts a single path component only: "cat.png" passes, while "a/cat.png", "..", and an empty
// name are refused. A zero byte is refused too, because system calls would end the path there.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

DesktopHost::DesktopHost(HostSettings settings) : settings_(std::move(settings)) {}

// Built once, on first use. The names must equal those in NativeFuncs, since GetFunc hands those
// out and Call looks them up here. Several names share a handler: Nothing serves calls that need
// neither a record nor an answer, and ShowPlacedAds and CloudArchive each serve a group with the
// same arguments.
const std::map<std::string, DesktopHost::Method, std::less<>>& DesktopHost::Methods() {
    static const std::map<std::string, Method, std::less<>> methods{
        {"ins", &DesktopHost::Nothing},
        {"setCallback", &DesktopHost::SetCallback},
        {"reportEvent", &DesktopHost::ReportEvent},
        {"getChannelName", &DesktopHost::GetChannelName},
        {"getPkgType", &DesktopHost::GetPkgType},
        {"getDeviceID", &DesktopHost::GetDeviceID},
        {"getDeviceInfo", &DesktopHost::GetDeviceInfo},
        {"init", &DesktopHost::Init},
        {"login", &DesktopHost::Login},
        {"logout", &DesktopHost::Nothing},
        {"order", &DesktopHost::Order},
        {"restore", &DesktopHost::Restore},
        {"openUserCenter", &DesktopHost::Nothing},
        {"quit", &DesktopHost::Quit},
        {"openWebView", &DesktopHost::OpenWebView},
        {"review", &DesktopHost::Nothing},
        {"moreGame", &DesktopHost::Nothing},
        {"initAds", &DesktopHost::Nothing},
        {"isVideoAdsReady", &DesktopHost::IsVideoAdsReady},
        {"showVideoAds", &DesktopHost::ShowVideoAds},
        {"showInterAds", &DesktopHost::ShowInterAds},
        {"showBannerAds", &DesktopHost::ShowBannerAds},
        {"hideBannerAds", &DesktopHost::HideBannerAds},
        {"showNativeAds", &DesktopHost::ShowPlacedAds},
        {"hideNativeAds", &DesktopHost::Nothing},
        {"showFloatAds", &DesktopHost::ShowPlacedAds},
        {"hideFloatAds", &DesktopHost::Nothing},
        {"initLeaderboard", &DesktopHost::Nothing},
        {"showLeaderboard", &DesktopHost::ShowLeaderboard},
        {"reportLeaderboard", &DesktopHost::ReportLeaderboard},
        {"share", &DesktopHost::Share},
        {"vibrator", &DesktopHost::Vibrator},
        {"connectSNS", &DesktopHost::ConnectSNS},
        {"localNotification", &DesktopHost::LocalNotification},
        {"cleanNotification", &DesktopHost::CleanNotification},
        {"updatePrice", &DesktopHost::UpdatePrice},
        {"home", &DesktopHost::Nothing},
        {"showBoxAds", &DesktopHost::ShowPlacedAds},
        {"hideBoxAds", &DesktopHost::Nothing},
        {"cameraScan", &DesktopHost::CameraScan},
        {"savePhoto", &DesktopHost::SavePhoto},
        {"checkCloudArchive", &DesktopHost::CloudArchive},
        {"uploadCloudArchive", &DesktopHost::CloudArchive},
        {"downloadCloudArchive", &DesktopHost::CloudArchive},
        {"updateAdsConfig", &DesktopHost::UpdateAdsConfig},
    };
    return methods;
}

std::string DesktopHost::GetFunc(std::int32_t number) {
    // The desktop host names its methods after the calls themselves.
    for (const GameClient::NativeFunc& func : GameClient::NativeFuncs()) {
        if (func.number == number) return std::string(func.name);
    }
    // An unknown number gives an empty name, which Call then rejects because the table has no such
    // entry.
    return {};
}

NativeValue DesktopHost::Call(const std::string& method, const NativeArgs& args) {
    const auto found = Methods().find(method);
    if (found == Methods().end())
        throw std::invalid_argument("[DesktopHost] no method \"" + method + "\"");
    // Recorded before the handler runs, so a call that fails on its arguments still counts, while
    // an unknown method has already thrown and does not.
    calls_.push_back(method);
    try {
        return (this->*found->second)(args);
    } catch (const std::invalid_argument& failure) {
        // Puts the method's name in front of Arg's message, for example "[DesktopHost] login:
        // argument 1 must be a 32-bit integer". Exceptions of other types pass through unchanged.
        throw std::invalid_argument("[DesktopHost] " + method + ": " + failure.what());
    }
}

int DesktopHost::CountOf(const std::string& method) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), method));
}

void DesktopHost::Answer(std::int32_t id, const std::string& content) {
    if (id == NO_CALLBACK || !listener_) return;
    listener_->onCallback(id, content);
}

void DesktopHost::AnswerObject(std::int32_t id, const JObject& content) {
    Answer(id, content.ToString());
}

// Answers inside the call. `success` is sent only for Succeed; Fail and Cancel send their fixed
// words, and Never sends nothing, so the game is left waiting.
void DesktopHost::AnswerOutcome(Outcome outcome, std::int32_t id, const std::string& success) {
    switch (outcome) {
        case Outcome::Succeed:
            Answer(id, success);
            break;
        case Outcome::Fail:
            Answer(id, FAILED);
            break;
        case Outcome::Cancel:
            Answer(id, CANCELLED);
            break;
        case Outcome::Never:
            break;
    }
}

void DesktopHost::AnswerOutcomeLater(Outcome outcome, std::int32_t id, const std::string& success) {
    if (outcome == Outcome::Never) return;
    // The listener and the content are fixed now, not when the delay ends. A later "setCallback"
    // or a change of settings does not alter this answer, and the copied pointer keeps the
    // listener alive until then.
    std::shared_ptr<INativeListener> listener = listener_;
    const std::string content = outcome == Outcome::Succeed ? success
                                : outcome == Outcome::Fail  ? FAILED
                                                            : CANCELLED;
    HostDelays::After(settings_.answerSeconds, [listener, id, content] {
        if (listener && id != NO_CALLBACK) listener->onCallback(id, content);
    });
}

// Succeed and Cancel both count as an advert that started, so they send the start answer at once
// and the finish answer later. Fail sends only a delayed "fail" to the finish id, and Never sends
// neither.
void DesktopHost::AnswerAdvert(Outcome outcome, const char* kindKey, std::int32_t startId,
                               std::int32_t finishId) {
    if (outcome == Outcome::Fail || outcome == Outcome::Never) {
        AnswerOutcomeLater(outcome, finishId, {});
        return;
    }
    // The advert plays; whether to its end is the finish answer's "Status".
    Answer(startId, "{}");
    std::shared_ptr<INativeListener> listener = listener_;
    // "Status" is true only if the advert ran to its end and the outcome is Succeed. Closing the
    // panel early under Succeed gives false, and Cancel gives false even when the countdown runs
    // out.
    auto finish = [listener, finishId, outcome](bool toTheEnd) {
        if (listener && finishId != NO_CALLBACK)
            listener->onCallback(finishId, StatusAnswer(toTheEnd && outcome == Outcome::Succeed));
    };
    if (settings_.advertSeconds > 0) {
        AdvertStandIn::Play(kindKey, settings_.advertSeconds, std::move(finish));
    } else {
        // With no panel there is nobody to close it, so the advert counts as played through and
        // the outcome setting alone decides "Status".
        HostDelays::After(settings_.answerSeconds, [finish] { finish(true); });
    }
}

// Posts the order id to the service and answers the game only after the reply. The reply handler
// captures copies and not `this`, so neither the host's lifetime nor later settings affect it.
void DesktopHost::ReportPaidOrder(const std::string& orderId, std::int32_t id) {
    Engine::WebForm form;
    form.AddField("orderId", orderId);
    std::shared_ptr<INativeListener> listener = listener_;
    const double delay = settings_.answerSeconds;
    KPlugin::Http::HttpManager::SimplePost(
        settings_.gameCentre + "/store/paid", form,
        [listener, id, orderId, delay](const std::optional<std::string>& error,
                                       Engine::WebRequest& www) {
            // Only status 200 without a transport error counts as paid; a 201, for instance, is
            // answered as "fail".
            const bool paid = !error && www.ResponseCode() == 200;
            if (!paid)
                Engine::Log::Error("[DesktopHost] the service did not take the payment of " +
                                   orderId + ": " + error.value_or(www.Body()));
            const std::string content = paid ? StatusAnswer(true) : FAILED;
            // The delay starts when the service has replied, so the game waits for the request's
            // duration plus answerSeconds.
            HostDelays::After(delay, [listener, id, content] {
                if (listener && id != NO_CALLBACK) listener->onCallback(id, content);
            });
        });
}

// Events carry a name instead of a callback id and go out at once. With no listener the event is
// logged and then lost; it is not kept for a later one.
void DesktopHost::PushEvent(const std::string& name, const std::string& content) {
    Engine::Log::Info("[DesktopHost] event " + name);
    if (listener_) listener_->onEvent(name, content);
}

void DesktopHost::PushConfigUpdate(const JObject& config) {
    PushEvent("Config.Update", config.ToString());
}

void DesktopHost::PushLogout() { PushEvent("User.Logout", "{}"); }

void DesktopHost::PushIAPUpdate(const JObject& prices) {
    PushEvent("IAP.Update", prices.ToString());
}

void DesktopHost::PushIAPResult() { PushEvent("IAP.Result", "{}"); }

// Hands out a copy of the configured login data, so what a caller does with the result cannot
// change the settings. Without such data it describes a guest whose "openid" is the device id,
// which ties the account to this device.
JRef<JObject> DesktopHost::LoginData() const {
    if (settings_.loginData) return settings_.loginData->Copy()->AsObject();
    JRef<JObject> guest = JObject::New();
    guest->Set("type", "desktop");
    guest->Set("openid", DeviceId());
    return guest;
}

NativeValue DesktopHost::Nothing(const NativeArgs&) { return {}; }

// Replaces the previous listener. Answers and events from now on go to the new one, while delayed
// answers already on their way still go to the old one.
NativeValue DesktopHost::SetCallback(const NativeArgs& args) {
    listener_ = Arg<std::shared_ptr<INativeListener>>(args, 0);
    return {};
}

NativeValue DesktopHost::ReportEvent(const NativeArgs& args) {
    // Both arguments are checked before the record is added, so a bad call leaves no half-filled
    // event.
    events_.push_back({Arg<std::string>(args, 0), Arg<NativeMap>(args, 1)});
    return {};
}

NativeValue DesktopHost::GetChannelName(const NativeArgs&) { return settings_.channelName; }

NativeValue DesktopHost::GetPkgType(const NativeArgs&) { return settings_.packageType; }

// A device id in the settings wins over the machine's own. Login data and "getDeviceID" both read
// it here, so a guest's "openid" matches the id the game is told.
std::string DesktopHost::DeviceId() const {
    return settings_.deviceId.empty() ? MachineDeviceId() : settings_.deviceId;
}

NativeValue DesktopHost::GetDeviceID(const NativeArgs&) { return DeviceId(); }

NativeValue DesktopHost::GetDeviceInfo(const NativeArgs&) {
    return MachineDeviceInfo()->ToString();
}

NativeValue DesktopHost::Init(const NativeArgs& args) {
    JRef<JObject> answer = JObject::New();
    // "Config" is present even with nothing configured, as an empty object, so the game can read
    // it without testing for it.
    answer->Set("Config", settings_.config ? settings_.config->Copy() : JObject::New());
    answer->Set("LoginData", LoginData());
    AnswerObject(Arg<std::int32_t>(args, 0), *answer);
    return {};
}

NativeValue DesktopHost::Login(const NativeArgs& args) {
    // The value is not used; the call is there for its check, which throws if the argument is
    // missing or not text. Other handlers do the same for arguments they do not need.
    Arg<std::string>(args, 0);
    // Answered inside the call, unlike orders and restores, which wait answerSeconds.
    AnswerOutcome(settings_.login, Arg<std::int32_t>(args, 1), LoginData()->ToString());
    return {};
}

NativeValue DesktopHost::Order(const NativeArgs& args) {
    const std::string& order = Arg<std::string>(args, 0);
    const std::int32_t id = Arg<std::int32_t>(args, 1);
    // The text is kept as received, before it is parsed, so orders that fail, are cancelled or are
    // not valid JSON are recorded as well.
    orders_.push_back(order);
    Engine::Log::Info("[DesktopHost] order answered: " + std::string(OutcomeName(settings_.order)));
    const JRef<JObject> json = JObject::OptParse(order);
    // Text that does not parse, or an order without an "orderId", leaves this empty, and the order
    // is then handled offline.
    const std::string orderId = json ? (*json)["orderId"]->OptString() : std::string();
    // All three conditions are needed to involve the service. An order with "orderId" "A7" is
    // posted when the outcome is Succeed and a game centre is set; with outcome Cancel, or with no
    // game centre, it goes straight to the delayed answer below.
    if (settings_.order == Outcome::Succeed && !orderId.empty() && !settings_.gameCentre.empty()) {
        ReportPaidOrder(orderId, id);
        return {};
    }
    // The "Status" object goes out only for Succeed; the other outcomes replace it with their own
    // word or send nothing.
    AnswerOutcomeLater(settings_.order, id, StatusAnswer(true));
    return {};
}

NativeValue DesktopHost::Restore(const NativeArgs& args) {
    // Recorded first, then answered by the configured outcome alone; unlike an order, a restore
    // does not contact the service.
    restores_.push_back(Arg<std::string>(args, 0));
    AnswerOutcomeLater(settings_.restore, Arg<std::int32_t>(args, 1), StatusAnswer(true));
    return {};
}

NativeValue DesktopHost::Quit(const NativeArgs&) {
    Engine::Application::Quit();
    return {};
}

NativeValue DesktopHost::OpenWebView(const NativeArgs& args) {
    const std::string& url = Arg<std::string>(args, 0);
    // Recorded as well as opened, so OpenedPages shows the request whatever the system does with
    // the address.
    pages_.push_back(url);
    Engine::Application::OpenURL(url);
    return {};
}

NativeValue DesktopHost::IsVideoAdsReady(const NativeArgs& args) {
    Arg<std::string>(args, 0);
    // Returned directly and not through a callback. It is a setting of its own, separate from the
    // video's outcome, so a video can be reported ready and still fail when shown.
    return settings_.videoReady;
}

NativeValue DesktopHost::ShowVideoAds(const NativeArgs& args) {
    Arg<std::string>(args, 0);
    Engine::Log::Info("[DesktopHost] rewarded video answered: " +
                      std::string(OutcomeName(settings_.video)));
    // Argument 1 is the id for the start answer and argument 2 the one for the finish; swapping
    // them would send "Status" to the wrong callback. Interstitials use the same order.
    AnswerAdvert(settings_.video, "DesktopAdvert_Video", Arg<std::int32_t>(args, 1),
                 Arg<std::int32_t>(args, 2));
    return {};
}

NativeValue DesktopHost::ShowInterAds(const NativeArgs& args) {
    Arg<std::string>(args, 0);
    AnswerAdvert(settings_.interstitial, "DesktopAdvert_Interstitial", Arg<std::int32_t>(args, 1),
                 Arg<std::int32_t>(args, 2));
    return {};
}

NativeValue DesktopHost::ShowBannerAds(const NativeArgs& args) {
    Arg<std::string>(args, 0);
    // A banner is only a flag here: nothing is drawn and no answer is sent, and BannerShown tells
    // whether the last request was to show or to hide.
    bannerShown_ = true;
    return {};
}

NativeValue DesktopHost::HideBannerAds(const NativeArgs&) {
    bannerShown_ = false;
    return {};
}

// Serves native, float and box adverts. It checks its two text arguments and does nothing more: no
// record beyond the method's name and no answer.
NativeValue DesktopHost::ShowPlacedAds(const NativeArgs& args) {
    Arg<std::string>(args, 0);
    Arg<std::string>(args, 1);
    return {};
}

NativeValue DesktopHost::ShowLeaderboard(const NativeArgs& args) {
    Arg<std::string>(args, 0);
    return {};
}

// Both values arrive as text. They are checked but not kept, so the only trace is the method's
// name in Calls.
NativeValue DesktopHost::ReportLeaderboard(const NativeArgs& args) {
    Arg<std::string>(args, 0);
    Arg<std::string>(args, 1);
    return {};
}

NativeValue DesktopHost::Share(const NativeArgs& args) {
    // Kept in the order text, image path, url, which must match the fields of ShareRecord, since
    // three strings swapped here would still compile.
    shares_.push_back(
        {Arg<std::string>(args, 0), Arg<std::string>(args, 1), Arg<std::string>(args, 2)});
    return {};
}

NativeValue DesktopHost::Vibrator(const NativeArgs& args) {
    vibrations_.push_back({Arg<std::int32_t>(args, 0), Arg<std::int32_t>(args, 1)});
    return {};
}

NativeValue DesktopHost::ConnectSNS(const NativeArgs& args) {
    Arg<std::string>(args, 0);
    // No social network on the desktop.
    Answer(Arg<std::int32_t>(args, 1), FAILED);
    return {};
}

NativeValue DesktopHost::LocalNotification(const NativeArgs& args) {
    // The notification is only recorded; nothing is shown when its time comes. The time must be
    // passed as a 64-bit integer, or Arg throws.
    notifications_.push_back({Arg<std::string>(args, 0), Arg<std::string>(args, 1),
                              Arg<std::int64_t>(args, 2), Arg<bool>(args, 3)});
    return {};
}

NativeValue DesktopHost::CleanNotification(const NativeArgs&) {
    // Removes the whole list, whatever the notifications' times, so Notifications holds only those
    // added after the last clean.
    notifications_.clear();
    return {};
}

NativeValue DesktopHost::UpdatePrice(const NativeArgs& args) {
    // Recorded without an answer. Prices reach the game only when PushIAPUpdate is called.
    priceRequests_.push_back(Arg<std::string>(args, 0));
    return {};
}

NativeValue DesktopHost::CameraScan(const NativeArgs& args) {
    JRef<JObject> scanned = JObject::New();
    scanned->Set("Code", settings_.scanCode);
    // The object with "Code" is built whatever the outcome but sent only for Succeed, inside the
    // call.
    AnswerOutcome(settings_.scan, Arg<std::int32_t>(args, 0), scanned->ToString());
    return {};
}

NativeValue DesktopHost::SavePhoto(const NativeArgs& args) {
    // All three arguments are read before any other test, so a wrong type throws to the caller,
    // while a refused name or a failed write is answered with "fail".
    const std::int32_t id = Arg<std::int32_t>(args, 0);
    const std::string& name = Arg<std::string>(args, 1);
    const auto& image = Arg<std::vector<std::uint8_t>>(args, 2);
    // The name comes from the game, but a photo never leaves its folder.
    if (settings_.photoFolder.empty() || !IsPlainFileName(name)) {
        Answer(id, FAILED);
        return {};
    }
    try {
        // Creates missing parent folders too and accepts a folder that already exists.
        std::filesystem::create_directories(settings_.photoFolder);
        KPlugin::Files::WriteFileAtomically(settings_.photoFolder / name, image);
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("[DesktopHost] cannot save the photo: ") + failure.what());
        Answer(id, FAILED);
        return {};
    }
    JRef<JObject> saved = JObject::New();
    // The folder joined with the name, so a folder "photos" and a name "cat.png" give the path of
    // "cat.png" inside "photos"; it is relative if the folder setting is.
    saved->Set("Path", (settings_.photoFolder / name).string());
    AnswerObject(id, *saved);
    return {};
}

// Checking, uploading and downloading share this handler, because each passes a text and a
// callback id and gets the same refusal.
NativeValue DesktopHost::CloudArchive(const NativeArgs& args) {
    Arg<std::string>(args, 0);
    // No cloud storage on the desktop.
    Answer(Arg<std::int32_t>(args, 1), FAILED);
    return {};
}

NativeValue DesktopHost::UpdateAdsConfig(const NativeArgs& args) {
    // Kept for AdsConfigs only; the adverts here follow the host's settings and not this text.
    adsConfigs_.push_back(Arg<std::string>(args, 0));
    return {};
}

}  // namespace Host
