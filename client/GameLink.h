#pragma once
// What the client and the utility behaviour need from the game modules, as plain calls, so that
// neither depends on those modules' classes. The game modules fill it in where they are
// registered (Client::AddGameModules, client/GameModules.cpp); a call left empty is skipped, so
// the client starts, saves and ticks without them.
#include <cstdint>
#include <functional>

namespace GameClient {

struct GameLink {
    // Every frame while the client is initialised, in this order: the level clock, then the game
    // module's tick.
    std::function<void()> LevelUpdate;
    std::function<void()> GameUpdate;
    // The game module's pause handler (day roll-over check and save), when the application pauses.
    std::function<void()> GamePause;
    // Whether banners and interstitials are off for this player: adverts removed by a purchase
    // (the game module's IsNoADS) or VIP (the player module's IsVip).
    std::function<bool()> AdvertsRemoved;
    // An interstitial was shown, or a rewarded video counts as one: the level module's PlayNum
    // becomes 0 and the game module's LastShowInterAdsTime the given stamp.
    std::function<void(std::int64_t stamp)> InterstitialShown;
    // The notification module: schedule the repeating notifications when the application pauses,
    // clear every scheduled one when it resumes.
    std::function<void()> RegisterNotifications;
    std::function<void()> CleanNotifications;
};

}  // namespace GameClient
