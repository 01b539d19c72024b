// The game module's reward side: piggy bank, advert counters, the new-player rule, the
// time-limited gift, the free extra-bottle uses and the tutorial's wait for the first move.
#include <algorithm>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "engine/core/Random.h"
#include "engine/core/SafeCall.h"
#include "engine/core/World.h"
#include "foundation/engine/SecurePrefs.h"
#include "foundation/time/SUtility.h"

namespace GameClient {

using KPlugin::SecurePrefs;

void GameModule::AddBankMoney() {
    AddBankForBuret += 1;
    if (AddBankForBuret < 1) return;
    // The step is 20 plus a random -10 to 9, the upper bound being excluded, which gives 10 to 29
    // coins.
    SetAddBankMoneyNum(AddBankMoneyNum() + AddBankMoneyPerGet + Engine::Random::Range(-10, 10));
    AddBankForBuret = 0;
    if (levelScene) levelScene->PlayCurrencyGain(CurrencyType::Coin);
    // The cap comes after the sum is stored: 1495 plus 20 is written as 1515, then cut to 1500.
    // Both writes refresh the piggy-bank display when a level screen is installed.
    if (AddBankMoneyNum() > BANK_MONEY_MAX) SetAddBankMoneyNum(BANK_MONEY_MAX);
}

bool GameModule::WatchAdsOneTime() {
    SetWatchAdsTimes(WatchAdsTimes() + 1);
    // The count is stored before the test, so progress survives a restart. With the limit at 15, a
    // stored 14 becomes 15, is reset to 0 and returns true.
    if (WatchAdsTimes() < CanWatchAdsTimes) return false;
    SetWatchAdsTimes(0);
    return true;
}

bool GameModule::IsCanWatchVideo() const {
    const Client* client = Client::Ins();
    // The exact comparison with 0 works because Update clamps the cool-down to 0.0 and never
    // leaves a small remainder.
    return AdsColdTime == 0 && client && client->Platform.Adverts &&
           client->Platform.Adverts->IsVideoReady("");
}

// A question that can also write: once either limit is reached it stores false, and later calls
// return at the first line. Without a client the limits are unknown, so it answers true and stores
// nothing.
bool GameModule::IsNewPlayer() {
    if (!SecurePrefs::GetBool("IsNewPlayer", true)) return false;
    const Client* client = Client::Ins();
    if (!client) return true;
    const int played = client->Level ? client->Level->PlayNum : 0;
    if (played < client->Config.is_safe_level &&
        SUtility::Stamp_NowDateTime() - RunAppTime < client->Config.is_safe_time) {
        return true;
    }
    SetIsNewPlayer(false);
    return false;
}

void GameModule::SetIsNewPlayer(bool value) { SecurePrefs::SetBool("IsNewPlayer", value); }

void GameModule::SetTimeLimitGiftTime() {
    // A stamp of 0 means the clock never started. Any other value is kept, so calling this again
    // cannot extend the gift.
    if (FirstShowTimeLimitGiftTime() != 0) return;
    SecurePrefs::SetLong("firstShowTimeLimitGiftTime", SUtility::Stamp_NowDateTime());
    SecurePrefs::SetBool("isFirstTimeLimitGiftShow", true);
}

// Computes the rest from the stored start, so time spent with the game closed counts too. With a
// length of 172800 seconds (48 hours), a gift started 172799 seconds ago has 1 left; one second
// later this returns 0 and marks the gift as over.
std::int64_t GameModule::GetRealTime() {
    const std::int64_t started = FirstShowTimeLimitGiftTime();
    if (started <= 0) return 0;
    const Client* client = Client::Ins();
    const std::int64_t length = client ? client->Config.Time_Pack_left_time : 172800;
    const std::int64_t left = started + length - SUtility::Stamp_NowDateTime();
    if (left > 0) return left;
    SetIsTimeLimitRewardShow(true);
    return 0;
}

void GameModule::CheckGuide(bool isNeedWait, std::function<void()> action) {
    // Cleared before waiting, so a move made earlier cannot satisfy the new wait at once.
    isStartGuide = false;
    auto finish = [this, action = std::move(action)] {
        if (action)
            Engine::SafeCall(action, [] { return std::string("[GameModule] the guide's action"); });
        // Cleared again after the action, so the next guide starts from a clean flag even if the
        // action set it.
        isStartGuide = false;
    };
    if (!isNeedWait) {
        finish();
        return;
    }
    // On the client's object, so the wait ends with the client and never outlives this module.
    StopGuideWait();
    // Without a client there is nothing to wait on, and the action is dropped.
    if (Client* client = Client::Ins())
        guideWait = client->CallWhen([this] { return isStartGuide; }, std::move(finish));
}

void GameModule::StopGuideWait() {
    if (Client* client = Client::Ins(); client && guideWait) client->StopRoutine(guideWait);
    // The handle is reset even when there is no client, so a later call does not try to stop an
    // old routine.
    guideWait = {};
}

void GameModule::Update() {
    const float delta = Engine::Time().DeltaTime();
    // Runs ahead of the early return below, so the advert cool-down keeps falling when the gift is
    // over or purchases are not supported.
    if (AdsColdTime > 0) AdsColdTime = std::max(0.0f, AdsColdTime - delta);
    const Client* client = Client::Ins();
    if (!client || !client->Config.SupportIAP || IsTimeLimitRewardShow() || isFirstLimitShow())
        return;
    _refreshTime += delta;
    if (_refreshTime > 1) {
        _refreshTime = 0;
        // This may end the gift. Listeners are then told once more with `timeLeft` at 0, and from
        // the next frame the early return above stops the refresh.
        timeLeft = GetRealTime();
        RefreshTimeLeftGiftTime.Invoke();
    } else if (delta == 0) {
        // Game time is frozen (a dialog is open): the displays still want their refresh.
        RefreshTimeLeftGiftTime.Invoke();
    }
}

// --- stored values -----------------------------------------------------------------------------

float GameModule::playerGetMoney() const { return SecurePrefs::GetFloat("getMoney", 0); }
void GameModule::SetPlayerGetMoney(float value) {
    SecurePrefs::SetFloat("getMoney", value);
    // Triggered after the write, so listeners that read the balance see the new one.
    ReFreshGetMoney.Trigger();
}

int GameModule::AddBankMoneyNum() const { return SecurePrefs::GetInt("AddBankMoneyNum", 0); }
void GameModule::SetAddBankMoneyNum(int value) {
    SecurePrefs::SetInt("AddBankMoneyNum", value);
    // The value is stored first because the display may read it back while refreshing.
    if (levelScene) levelScene->RefreshPiggyBank();
}

int GameModule::WatchAdsTimes() const { return SecurePrefs::GetInt("watchAdsTimes", 0); }
void GameModule::SetWatchAdsTimes(int value) { SecurePrefs::SetInt("watchAdsTimes", value); }
int GameModule::DailyGetRewardLimit() const {
    return SecurePrefs::GetInt("DailyGetRewardLimit", 0);
}
void GameModule::SetDailyGetRewardLimit(int value) {
    SecurePrefs::SetInt("DailyGetRewardLimit", value);
}
std::int64_t GameModule::LastShowInterAdsTime() const {
    return SecurePrefs::GetLong("lastShowInterAdsTime", 0);
}
void GameModule::SetLastShowInterAdsTime(std::int64_t value) {
    SecurePrefs::SetLong("lastShowInterAdsTime", value);
}
bool GameModule::IsBuyNewPlayReward() const {
    return SecurePrefs::GetBool("isBuyNewPlayReward", false);
}
void GameModule::SetIsBuyNewPlayReward(bool value) {
    SecurePrefs::SetBool("isBuyNewPlayReward", value);
}
bool GameModule::isNewPlayerShowMain() const {
    return SecurePrefs::GetBool("isNewPlayerShowMain", false);
}
void GameModule::SetIsNewPlayerShowMain(bool value) {
    SecurePrefs::SetBool("isNewPlayerShowMain", value);
}
bool GameModule::IsFirstTimeLimitGiftShow() const {
    return SecurePrefs::GetBool("isFirstTimeLimitGiftShow", false);
}
std::int64_t GameModule::FirstShowTimeLimitGiftTime() const {
    return SecurePrefs::GetLong("firstShowTimeLimitGiftTime", 0);
}
bool GameModule::IsTimeLimitRewardShow() const {
    return SecurePrefs::GetBool("isTimeLimitRewardShow", false);
}
void GameModule::SetIsTimeLimitRewardShow(bool value) {
    SecurePrefs::SetBool("isTimeLimitRewardShow", value);
}
// Defaults to true, so on a fresh install Update skips the gift countdown until
// SetIsFirstLimitShow(false) is called.
bool GameModule::isFirstLimitShow() const { return SecurePrefs::GetBool("isFirstLimitShow", true); }
void GameModule::SetIsFirstLimitShow(bool value) {
    SecurePrefs::SetBool("isFirstLimitShow", value);
}
// Five free uses until a first value is stored.
int GameModule::FreeCellNums() const { return SecurePrefs::GetInt("freeTimeForCell", 5); }
void GameModule::SetFreeCellNums(int value) { SecurePrefs::SetInt("freeTimeForCell", value); }

}  // namespace GameClient
