// The game module's purse, inventory, saved state and day roll-over.
#include "client/modules/GameModule.h"

#include <algorithm>
#include <cstdint>

#include "client/Client.h"
#include "client/modules/PlainPrefs.h"
#include "client/modules/ShopModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/engine/SecurePrefs.h"
#include "foundation/time/SUtility.h"

namespace GameClient {

using KPlugin::SecurePrefs;

void GameModule::Init(const JsonLiteDB&, const JRef<JObject>& json, std::function<void()> cb) {
    // 0 stands for "no ID yet", so an ID is drawn only when none is stored.
    if (PlayerID() == 0) CreatePlayerID();
    const std::int64_t now = SUtility::Stamp_NowDateTime();
    RunAppTime = now;
    SetLastShowInterAdsTime(now);

    const JRef<JObject> saved = (*json)["ModGame"]->OptObject();
    // Without a saved value the day ends tonight, so a first start causes no roll-over. A value
    // saved on an earlier day is kept as it is, which lets the first isTomorrow check notice that
    // the day changed while the game was closed.
    TodayTime235959 = (*saved)["TodayTime235959"]->OptLong(SUtility::Stamp_Today_23_59_59());
    IsAlreadyPraise = (*saved)["IsAlreadyPraise"]->OptBool(false);
    IsFirstPraise = (*saved)["IsFirstPraise"]->OptBool(true);
    StampFirstPraise = (*saved)["StampFirstPraise"]->OptLong(0);
    IsNoADS = (*saved)["IsNoADS"]->OptBool(false);
    // With no saved stamp the difference is the whole current time, as the default is 0. Once the
    // retry period has passed, the saved IsFirstPraise is overridden.
    if (now - StampFirstPraise > PRAISE_RETRY_SECONDS) IsFirstPraise = true;

    if (Utility* utility = Utility::Ins()) {
        // The owner is remembered with the token because Destroy must remove the timer from the
        // same behaviour. The callback captures `this` and must not outlive the module.
        dayCheckOwner = utility;
        dayCheck = utility->AddUpdateTimer(1, [this] { isTomorrow(); });
    } else {
        Engine::Log::Error(
            "[GameModule] no utility behaviour in the scene: the day roll-over check does not run");
    }
    cb();
}

void GameModule::CreatePlayerID() {
    static constexpr std::pair<int, int> ranges[] = {{0, 9},         {10, 90},        {100, 900},
                                                     {1000, 9000},   {1, 90000},      {10, 900000},
                                                     {100, 9000000}, {1000, 90000000}};
    std::int32_t id = 0;
    // The lower bounds add up to 2221 and the upper ones to 99999999. As long as Range stays
    // within its bounds, the sum fits in 32 bits and is not the 0 that means "no ID yet".
    for (const auto& [min, max] : ranges) id += Engine::Random::Range(min, max);
    SetPlayerID(id);
}

void GameModule::Destroy() {
    // Only from the behaviour it was added to: another one (after a restart) numbers its own.
    if (Utility* utility = dayCheckOwner.Get()) utility->RemoveUpdateTimer(1, dayCheck);
    // Makes a second Destroy harmless, as there is no owner left to remove from.
    dayCheckOwner = nullptr;
}

// Coins, props and the progress values are not part of this object; their setters write them to
// PlainPrefs directly, and the player ID goes to SecurePrefs. The names of the flags and stamps
// must match those Init reads, or the saved values would be replaced by defaults.
JRef<JObject> GameModule::ToJsonValue() const {
    JRef<JObject> value = JObject::New();
    value->Set("CurrentPaperIndex", CurrentPaperIndex);
    value->Set("TodayTime235959", TodayTime235959);
    value->Set("IsAlreadyPraise", IsAlreadyPraise);
    value->Set("IsFirstPraise", IsFirstPraise);
    value->Set("StampFirstPraise", StampFirstPraise);
    value->Set("IsNoADS", IsNoADS);
    return value;
}

void GameModule::SaveIfInited() const {
    // Does nothing while there is no Client instance.
    if (Client* client = Client::Ins()) client->Save();
}

// --- coins and props ---------------------------------------------------------------------------

int GameModule::PlayerGold() const { return PlainPrefs::GetInt("GoldNum", 300); }
void GameModule::SetPlayerGold(int value) {
    PlainPrefs::SetInt("GoldNum", value);
    // Triggered after the write, so a listener that reads PlayerGold gets the new amount.
    EventOnRefreshCoinDiamond.Trigger();
}

namespace {

// Shared by the prop setters so that each change is stored first and then announced to the
// listeners.
void SetProp(std::string_view key, int value) {
    PlainPrefs::SetInt(key, value);
    GameModule::EventRefreshProp.Trigger();
}

}  // namespace

int GameModule::PropRevokeNum() const { return PlainPrefs::GetInt("PropRevokeNum", 5); }
void GameModule::SetPropRevokeNum(int value) { SetProp("PropRevokeNum", value); }
int GameModule::PropTransNum() const { return PlainPrefs::GetInt("PropTransNum", 5); }
void GameModule::SetPropTransNum(int value) { SetProp("PropTransNum", value); }
int GameModule::PropMagicNum() const { return PlainPrefs::GetInt("PropMagicNum", 5); }
void GameModule::SetPropMagicNum(int value) { SetProp("PropMagicNum", value); }
int GameModule::PropBottleNum() const { return PlainPrefs::GetInt("PropBottleNum", 0); }
void GameModule::SetPropBottleNum(int value) { SetProp("PropBottleNum", value); }
int GameModule::PropBottleVipNum() const {
    // A player with nothing stored starts with the same full amount that the daily refill gives.
    return PlainPrefs::GetInt("PropBottleVipNum", Bottle_VIP_MAX_NUM);
}
void GameModule::SetPropBottleVipNum(int value) { SetProp("PropBottleVipNum", value); }

int GameModule::ProGressBarNum() const {
    const int stored = PlainPrefs::GetInt("ProgressBarNum", 0);
    // Caps only what is read: a stored 130 is returned as 100 but stays 130 in the preferences.
    // Negative values pass through unchanged.
    return stored >= 100 ? 100 : stored;
}
void GameModule::SetProGressBarNum(int value) { PlainPrefs::SetInt("ProgressBarNum", value); }
int GameModule::AddProgressNum() const { return PlainPrefs::GetInt("AddProgressNum", 0); }
void GameModule::SetAddProgressNum(int value) { PlainPrefs::SetInt("AddProgressNum", value); }
int GameModule::AddGoldNum() const { return PlainPrefs::GetInt("AddGoldNum", 0); }
void GameModule::SetAddGoldNum(int value) { PlainPrefs::SetInt("AddGoldNum", value); }
float GameModule::Second() const { return PlainPrefs::GetFloat("ShopADSecond", 0); }
void GameModule::SetSecond(float value) { PlainPrefs::SetFloat("ShopADSecond", value); }

void GameModule::RefreshInfo() { SetPropBottleVipNum(Bottle_VIP_MAX_NUM); }

std::int64_t GameModule::PlayerID() const { return SecurePrefs::GetLong("PlayerID", 0); }
void GameModule::SetPlayerID(std::int64_t value) {
    // Writes only while no ID is stored; once there is a nonzero one, later calls are silently
    // ignored.
    if (PlayerID() == 0) SecurePrefs::SetLong("PlayerID", value);
}

// --- adverts and wallpapers --------------------------------------------------------------------

void GameModule::RemoveAds() {
    // IsNoADS is not changed here, so the save below stores whatever value it has at the time of
    // the call.
    EventOnRefreshRemoveAds.Trigger();
    Utility::Ads_HideBanner();
    SaveIfInited();
}

void GameModule::RecoverAds() {
    SaveIfInited();
    // The banner comes back only outside a level, when levelScene is null.
    if (!levelScene) Utility::Ads_ShowBanner();
}

void GameModule::ChangeWallPaperInGame(int _index) {
    if (!levelScene) return;
    if (CurrentPaperIndex == 0) {
        levelScene->HideWallpaper();
        return;
    }
    const auto& wallpapers = Client::Ins()->Shop->listWallPaperStyleInfos;
    // Positions count from 1, so `_index` 3 reads element 2. `at` throws std::out_of_range for a
    // position outside the list, including the huge value that a negative number becomes in the
    // cast.
    const int id = wallpapers.at(static_cast<std::size_t>(_index - 1)).ID;
    levelScene->ShowWallpaper("Style_WallPaper/Style" + std::to_string(id) + "_WallPaper");
}

namespace {

// Adds to the end of `locked` without emptying it; the caller clears the list first.
template <typename Style>
void AppendLocked(const std::vector<Style>& styles, std::vector<int>& locked) {
    for (const Style& style : styles) {
        if (style.IsLock) locked.push_back(style.ID);
    }
}

template <typename Style>
bool AnyLocked(const std::vector<Style>& styles) {
    // False for an empty list, as well as when every style is unlocked.
    return std::any_of(styles.begin(), styles.end(),
                       [](const Style& style) { return style.IsLock; });
}

const ShopModule& Shop() { return *Client::Ins()->Shop; }

}  // namespace

// Rebuilds the three lists of locked style IDs from the shop's current state. They are snapshots:
// unlocking a style later does not remove it until this runs again.
void GameModule::RefreshPaperlockList() {
    listwallpaperdonthaveInfos.clear();
    listBuretDontHaveInfos.clear();
    listBallDontHaveInfos.clear();
    AppendLocked(Shop().listWallPaperStyleInfos, listwallpaperdonthaveInfos);
    AppendLocked(Shop().listBuretStyleInfos, listBuretDontHaveInfos);
    AppendLocked(Shop().listBallStyleInfos, listBallDontHaveInfos);
}

bool GameModule::CheckBallStyle() const { return AnyLocked(Shop().listBallStyleInfos); }
bool GameModule::CheckBurstStyle() const { return AnyLocked(Shop().listBuretStyleInfos); }
bool GameModule::CheckWallPaperStyle() const { return AnyLocked(Shop().listWallPaperStyleInfos); }

// --- day roll-over -----------------------------------------------------------------------------

bool GameModule::isTomorrow() {
    // With a stored end of day of 86399, the check stays false while today's start is 0 and turns
    // true once it is 86400. Being away for several days still gives a single roll-over.
    if (SUtility::Stamp_Today_00_00_00() < TodayTime235959) return false;
    // Moved on before the event, so a listener that leads back into this check does not start a
    // second roll-over. The refill also comes first, so listeners see the full number of VIP
    // bottles, and the save at the end includes what they changed in the saved state.
    TodayTime235959 = SUtility::Stamp_Today_23_59_59();
    SetPropBottleVipNum(Bottle_VIP_MAX_NUM);
    EventOnTomorrow.Trigger();
    SaveIfInited();
    return true;
}

void GameModule::OnApplicationPause() {
    // The roll-over is checked before the end of day is overwritten on the next line; in the
    // opposite order a day change not yet noticed would be lost, along with its refill and event.
    isTomorrow();
    TodayTime235959 = SUtility::Stamp_Today_23_59_59();
    SaveIfInited();
}

}  // namespace GameClient
