/*
 * Drives the game from one per-frame Update: at most once per checkTime it runs the due date
 * timers and then the interval timers, and on every frame it calls the level and game hooks of the
 * client's Link. Timers sit in two maps, keyed by stamp and by interval, and share one token
 * counter. Callbacks are gathered into a local list before any of them runs, so they may change
 * the maps freely. The advert methods are static and reach the platform through the current
 * Client, doing nothing without one.
 */
#include "client/Utility.h"

#include "client/Client.h"
#include "client/Tips.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "foundation/time/SUtility.h"

namespace GameClient {
namespace {

using KPlugin::Localization::LocalizedUtil;

Engine::SingleInstance<Utility> instance;

// The advertising module of the running client, or null.
IAdverts* Adverts() {
    Client* client = Client::Ins();
    return client ? client->Platform.Adverts : nullptr;
}

// A Link without this hook counts as "not removed", so adverts stay on.
bool AdvertsRemoved(const Client& client) {
    return client.Link.AdvertsRemoved && client.Link.AdvertsRemoved();
}

void CountAsInterstitial(Client& client) {
    if (client.Link.InterstitialShown) client.Link.InterstitialShown(SUtility::Stamp_NowDateTime());
}

// An empty callback becomes an empty handler; wrapping it would give a handler that throws
// std::bad_function_call when run.
NativeHandler Relay(TimerCallback callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](const JRef<JObject>&) { callback(); };
}

void Remove(std::vector<std::pair<TimerToken, TimerCallback>>& callbacks, TimerToken token) {
    std::erase_if(callbacks, [token](const auto& entry) { return entry.first == token; });
}

}  // namespace

Utility* Utility::Ins() { return instance.Get(); }

void Utility::OnCreated() { instance.Become(this); }

void Utility::OnDestroyed() { instance.Leave(*this); }

TimerToken Utility::AddTimer(std::int64_t stamp, TimerCallback callback) {
    if (!callback) return 0;
    // The counter is raised before use, so the first token is 1 and 0 stays free to mean "nothing
    // added".
    listTimer[stamp].emplace_back(++lastToken, std::move(callback));
    return lastToken;
}

void Utility::RemoveTimer(std::int64_t stamp, TimerToken token) {
    auto entry = listTimer.find(stamp);
    if (entry == listTimer.end()) return;
    Remove(entry->second, token);
    // Dropping the emptied entry keeps the map to stamps that still have callbacks. An unknown
    // stamp or token changes nothing.
    if (entry->second.empty()) listTimer.erase(entry);
}

TimerToken Utility::AddUpdateTimer(float interval, TimerCallback callback) {
    if (!callback) return 0;
    // A new interval starts with lastUpdateTime 0, so it is measured from time zero: interval 5
    // added at unscaled time 100 gives 100 - 0 > 5 and runs at the next check. A callback joining
    // an existing interval shares its clock.
    listUpdateTimer[interval].func.emplace_back(++lastToken, std::move(callback));
    return lastToken;
}

void Utility::RemoveUpdateTimer(float interval, TimerToken token) {
    // The key is a float compared exactly, so pass the very value given to AddUpdateTimer.
    auto entry = listUpdateTimer.find(interval);
    if (entry == listUpdateTimer.end()) return;
    Remove(entry->second.func, token);
    if (entry->second.func.empty()) listUpdateTimer.erase(entry);
}

void Utility::Delay(TimerCallback callback, float seconds) {
    CallAfter(seconds, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void Utility::Update() {
    if (!Client::IsInited()) return;
    const double now = Engine::Time().UnscaledTime();
    // The check period limits the precision of interval timers: with interval 2.5, last run at
    // 10.0 and checks at 11.01, 12.02 and 13.03, the callbacks run at 13.03.
    if (now - lastUpdateTimer > checkTime) {
        lastUpdateTimer = now;
        RunDateTimers();
        RunIntervalTimers(now);
    }
    const GameLink& link = Client::Ins()->Link;
    if (link.LevelUpdate) link.LevelUpdate();
    if (link.GameUpdate) link.GameUpdate();
}

void Utility::RunEach(const Callbacks& callbacks, const char* what) {
    for (const auto& entry : callbacks) {
        Engine::SafeCall(entry.second, [what] { return std::string("[Utility] ") + what; });
    }
}

void Utility::RunDateTimers() {
    const std::int64_t now = SUtility::Stamp_NowDateTime();
    // Taken out before they run: a timer added or removed by a callback waits for the next check.
    std::vector<Callbacks> due;
    // The map is ordered by stamp, so the loop can stop at the first future one: with stamps 100,
    // 105 and 120 and now 105, the first two are taken and 120 stays.
    while (!listTimer.empty() && listTimer.begin()->first <= now) {
        due.push_back(std::move(listTimer.begin()->second));
        listTimer.erase(listTimer.begin());
    }
    for (const Callbacks& callbacks : due) RunEach(callbacks, "date timer");
}

void Utility::RunIntervalTimers(double now) {
    std::vector<Callbacks> due;
    for (auto& [interval, timer] : listUpdateTimer) {
        if (now - timer.lastUpdateTime > interval) {
            // Set to the current time, not advanced by the interval, so a long stall leads to one
            // run and not a burst of missed ones.
            timer.lastUpdateTime = now;
            due.push_back(timer.func);  // a copy: callbacks may add and remove timers
        }
    }
    for (const Callbacks& callbacks : due) RunEach(callbacks, "interval timer");
}

void Utility::OnApplicationPause() {
    Client* client = Client::Ins();
    if (!client) return;
    if (client->Link.GamePause) client->Link.GamePause();
    ExitTime = SUtility::Stamp_NowDateTime();
}

void Utility::OnApplicationResume() {
    // ExitTime is the stamp left by OnApplicationPause, or 0 when no pause has been recorded.
    if (IAdverts* ads = Adverts()) ads->ShowInterOnPause(ExitTime);
}

void Utility::Ads_ShowBanner() {
    Client* client = Client::Ins();
    if (!client || !client->Platform.Adverts || AdvertsRemoved(*client)) return;
    client->Platform.Adverts->ShowBanner("");
}

void Utility::Ads_HideBanner() {
    // Not subject to AdvertsRemoved, so a banner already showing can still be hidden after adverts
    // are removed.
    if (IAdverts* ads = Adverts()) ads->HideBanner();
}

void Utility::ShowInter(const std::string& placement, TimerCallback onStart,
                        TimerCallback onFinish) {
    Client* client = Client::Ins();
    if (!client || !client->Platform.Adverts || AdvertsRemoved(*client)) return;
    // Counted when the advert is requested, whatever its outcome.
    CountAsInterstitial(*client);
    client->Platform.Adverts->ShowInter(placement, Relay(std::move(onStart)),
                                        Relay(std::move(onFinish)));
}

void Utility::Ads_ShowVideo(TimerCallback onFinish, const std::string& placement,
                            TimerCallback onStart) {
    IAdverts* ads = Adverts();
    // Without an adverts module no tip appears and neither callback runs.
    if (!ads) return;
    if (!ads->IsVideoReady("")) {
        ShowTip(LocalizedUtil::T("UTILITY_CHECKUPDATETIMER_1"));
        return;
    }
    ads->ShowVideo(placement, Relay(std::move(onStart)),
                   [onFinish = std::move(onFinish)](const JRef<JObject>& answer) {
                       // A null answer counts as not watched, as does a Status that falls back to
                       // the default false.
                       if (!answer || !(*answer)["Status"]->OptBool(false)) {
                           ShowTip(LocalizedUtil::T("UTILITY_CHECKUPDATETIMER"));
                           return;
                       }
                       if (onFinish) onFinish();
                       // A watched video counts as an interstitial for the spacing rules when so
                       // configured.
                       Client* client = Client::Ins();
                       // The client is looked up again because this handler may run after the one
                       // that started the video has gone.
                       if (client && client->Config.Reward_IS_Switch == 1)
                           CountAsInterstitial(*client);
                   });
}

}  // namespace GameClient
