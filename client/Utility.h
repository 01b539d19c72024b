#pragma once
// The persistent behaviour that gives the game modules their heartbeat: every frame (once the
// client is initialised) it runs the level clock and the game module's tick, about once a second
// it runs the date timers (due at a time stamp) and interval timers (every N seconds), it passes
// application pause and resume on, and it offers the advert shortcuts that apply the no-adverts
// and VIP rules in one place. The start scene provides one; it must exist before the game module
// initialises, which registers its one-second timer here.
//
// A failing timer callback is logged and the other timers still run; a date timer is removed
// before it is called, so a failing one is not called again at every check.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace GameClient {

using TimerCallback = std::function<void()>;
// Names one callback added to a timer, so the same callback can be added twice and removed once.
using TimerToken = std::uint64_t;

class Utility final : public Engine::Behaviour {
public:
    // The utility behaviour of the running scene, or null.
    static Utility* Ins();

    // A callback due at `stamp` (seconds since 1970-01-01 UTC); several may share a stamp. A null
    // callback adds nothing (token 0).
    TimerToken AddTimer(std::int64_t stamp, TimerCallback callback);
    void RemoveTimer(std::int64_t stamp, TimerToken token);
    // A callback every `interval` seconds of unscaled time; callbacks of one interval run together.
    TimerToken AddUpdateTimer(float interval, TimerCallback callback);
    void RemoveUpdateTimer(float interval, TimerToken token);
    // Calls `callback` after `seconds` of game time (which the time scale slows or stops).
    void Delay(TimerCallback callback, float seconds);

    // The banner, unless adverts are removed for this player.
    static void Ads_ShowBanner();
    static void Ads_HideBanner();
    // An interstitial, unless adverts are removed for this player; then no callback runs.
    static void ShowInter(const std::string& placement, TimerCallback onStart,
                          TimerCallback onFinish);
    // A rewarded video for every player. `onFinish` runs only when it was watched to the end;
    // otherwise, or when no video is ready, the player is told so in a tip.
    static void Ads_ShowVideo(TimerCallback onFinish, const std::string& placement = {},
                              TimerCallback onStart = {});

    // Seconds of unscaled time between timer checks.
    float checkTime = 1;
    // The stamp of the last application pause.
    std::int64_t ExitTime = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;
    void OnApplicationPause() override;
    void OnApplicationResume() override;

private:
    using Callbacks = std::vector<std::pair<TimerToken, TimerCallback>>;
    struct UpdateTimer {
        Callbacks func;
        double lastUpdateTime = 0;
    };

    void RunDateTimers();
    void RunIntervalTimers(double now);
    static void RunEach(const Callbacks& callbacks, const char* what);

    std::map<std::int64_t, Callbacks> listTimer;
    std::map<float, UpdateTimer> listUpdateTimer;
    double lastUpdateTimer = 0;
    TimerToken lastToken = 0;
};

}  // namespace GameClient
