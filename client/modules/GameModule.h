#pragma once
// The player's purse and inventory: coins, the four props and the daily VIP bottles, the reward
// bar of the win dialog, the player id, the no-adverts flag, the rating-prompt state and the day
// roll-over that starts a new game day; and, on the reward side, the piggy bank, the advert
// cool-down and counters, the new-player rule, the 48-hour gift, the free extra-bottle uses and
// the wait that lets the tutorial go on after the first move.
//
// Values live in three stores, read on every access: the save document (key "ModGame": the day
// marker, the rating state, IsNoADS, the wallpaper index), the plain stored settings (coins,
// props, counters) and the enciphered settings (player id, gift and piggy-bank state). Coins and
// props therefore survive a lost save file.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "client/Utility.h"
#include "client/modules/GameModuleEvents.h"
#include "client/modules/ItemTypes.h"
#include "client/modules/LevelScene.h"
#include "client/modules/Listeners.h"
#include "engine/core/Ref.h"

namespace GameClient {

class GameModule final : public BaseModule, public GameModuleEvents {
public:
    static constexpr int ADS_REWARD_COIN = 100;
    static constexpr float ADS_COLDTIME = 120.0f;
    static constexpr int BOTTLE_PRICE = 150;
    static constexpr int PROP_NUM_IN_SHOP = 1;
    static constexpr int PROP_COST_IN_SHOP = 100;
    static constexpr int PROP_COST = 100;
    static constexpr int PROP_REVOKE_COST = 50;
    static constexpr int PRO_REVOKE_COST = 50;
    static constexpr int PROP_TRANS_COST = 80;
    static constexpr int PRO_Trans_COST = 80;
    static constexpr int PROP_MAGIC_COST = 120;
    static constexpr int PRO_Magic_COST = 120;
    static constexpr int PROP_BOTTLE_COST = 150;
    static constexpr int Bottle_VIP_MAX_NUM = 5;

    // The piggy bank holds at most this many coins.
    static constexpr int BANK_MONEY_MAX = 1500;
    // Seconds after which an unanswered rating prompt may be offered again.
    static constexpr std::int64_t PRAISE_RETRY_SECONDS = 259200;

    // Notified about once a second while the time-limited gift runs, after `timeLeft` changed.
    static inline Listeners<> RefreshTimeLeftGiftTime;

    // Draws the player id on a first start, reads "ModGame" and starts the one-second day
    // roll-over check on the utility behaviour.
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;
    void Destroy() override;
    std::string ToJsonKey() const override { return "ModGame"; }
    JRef<JObject> ToJsonValue() const override;

    // --- coins and props -------------------------------------------------------------------
    // Setting the coins announces EventOnRefreshCoinDiamond; a negative balance is not refused.
    int PlayerGold() const;
    void SetPlayerGold(int value);
    // Every prop setter announces EventRefreshProp.
    int PropRevokeNum() const;
    void SetPropRevokeNum(int value);
    int PropTransNum() const;
    void SetPropTransNum(int value);
    int PropMagicNum() const;
    void SetPropMagicNum(int value);
    int PropBottleNum() const;
    void SetPropBottleNum(int value);
    int PropBottleVipNum() const;
    void SetPropBottleVipNum(int value);
    // Reads as 100 once the stored bar reaches 100.
    int ProGressBarNum() const;
    void SetProGressBarNum(int value);
    int AddProgressNum() const;
    void SetAddProgressNum(int value);
    int AddGoldNum() const;
    void SetAddGoldNum(int value);
    // The shop's advert timer.
    float Second() const;
    void SetSecond(float value);
    void RefreshInfo();

    // The first id stored sticks for ever: later sets are ignored.
    std::int64_t PlayerID() const;
    void SetPlayerID(std::int64_t value);

    // --- adverts and wallpapers --------------------------------------------------------------
    // Adverts were bought away: announce it, hide the banner, save.
    void RemoveAds();
    void RecoverAds();
    // `_index` is a 1-based position in the shop's wallpaper list.
    void ChangeWallPaperInGame(int _index);
    void RefreshPaperlockList();
    bool CheckBallStyle() const;
    bool CheckBurstStyle() const;
    bool CheckWallPaperStyle() const;
    // Installed by the level screen while it exists; null when there is none.
    void SetLevelScene(ILevelScene* scene) { levelScene = scene; }
    ILevelScene* LevelScene() const { return levelScene; }

    // --- day roll-over -----------------------------------------------------------------------
    // True when the game day ended: starts the next one (VIP bottles back to 5, EventOnTomorrow,
    // save).
    bool isTomorrow();
    // The application went to the background.
    void OnApplicationPause();

    // --- rewards, timers and gifts -----------------------------------------------------------
    // One piggy-bank step for a completed bottle: 10 to 29 coins, at most 1500 in the bank.
    void AddBankMoney();
    // Counts a rewarded video towards the piggy bank's video reward; true on the 15th.
    bool WatchAdsOneTime();
    bool IsCanWatchVideo() const;
    // The new-player status; ends for good at the first question after the safe number of
    // levels or the safe time has passed.
    bool IsNewPlayer();
    void SetIsNewPlayer(bool value);
    // Starts the 48-hour gift clock, once.
    void SetTimeLimitGiftTime();
    // Seconds left of the gift; 0 when it never started or is over (which also ends it).
    std::int64_t GetRealTime();
    // Runs `action` at once, or when `isNeedWait`, in the first frame after a ball has moved.
    void CheckGuide(bool isNeedWait, std::function<void()> action);
    // Forgets a guide still waiting for a move: the board it was for has gone.
    void StopGuideWait();
    // The per-frame tick.
    void Update();

    float playerGetMoney() const;
    void SetPlayerGetMoney(float value);
    int AddBankMoneyNum() const;
    void SetAddBankMoneyNum(int value);
    int WatchAdsTimes() const;
    void SetWatchAdsTimes(int value);
    int DailyGetRewardLimit() const;
    void SetDailyGetRewardLimit(int value);
    std::int64_t LastShowInterAdsTime() const;
    void SetLastShowInterAdsTime(std::int64_t value);
    bool IsBuyNewPlayReward() const;
    void SetIsBuyNewPlayReward(bool value);
    bool isNewPlayerShowMain() const;
    void SetIsNewPlayerShowMain(bool value);
    bool IsFirstTimeLimitGiftShow() const;
    std::int64_t FirstShowTimeLimitGiftTime() const;
    bool IsTimeLimitRewardShow() const;
    void SetIsTimeLimitRewardShow(bool value);
    bool isFirstLimitShow() const;
    void SetIsFirstLimitShow(bool value);
    int FreeCellNums() const;
    void SetFreeCellNums(int value);

    // --- fields ------------------------------------------------------------------------------
    bool IsAlreadyPraise = false;
    bool IsFirstPraise = true;
    std::int64_t StampFirstPraise = 0;
    std::int64_t TodayTime235959 = 0;
    std::int64_t RunAppTime = 0;
    float AdsColdTime = 0;
    bool IsNoADS = false;
    std::int64_t timeLeft = 0;
    float thisTimeMoney = 0;
    int AddBankForBuret = 0;
    int AddBankMoneyPerGet = 20;
    int CanWatchAdsTimes = 15;
    std::vector<int> listwallpaperdonthaveInfos;
    std::vector<int> listBuretDontHaveInfos;
    std::vector<int> listBallDontHaveInfos;
    // Saved, but set at every start by the home screen from the current wallpaper.
    int CurrentPaperIndex = 0;
    bool isStartGuide = false;
    float _refreshTime = 0;

private:
    void CreatePlayerID();
    void SaveIfInited() const;

    ILevelScene* levelScene = nullptr;
    Engine::Ref<Utility> dayCheckOwner;
    TimerToken dayCheck = 0;
    Engine::RoutineHandle guideWait;
};

}  // namespace GameClient
