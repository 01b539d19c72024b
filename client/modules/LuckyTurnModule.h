#pragma once
// The lucky wheel's prizes, the turns taken today, the reward multiplier the player raises with
// coins and the wheel button's red dot. The wheel screen spins and draws the slot by weight
// (DrawSlot); this module counts the turn and pays the prize.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "client/ClientEvent.h"
#include "client/modules/NotifyMark.h"

namespace GameClient {

enum class LuckyTurnItemType { Coin = 0, PropRevoke = 1, PropShuffling = 2, PropMagic = 3 };

struct LuckyTurnItemData {
    int ID = 0;
    LuckyTurnItemType ItemType = LuckyTurnItemType::Coin;
    int Count = 0;
    // The slot's weight in the draw.
    int Probability = 0;
};

struct LuckTurnItemInfo {
    LuckyTurnItemData data;
    // Sprite of the atlas "UI".
    std::string icon;
    // The slot's prize as the player reads it.
    std::string count;
};

// The slot a turn lands on: each slot wins with its weight's share of the total. -1 when every
// weight is 0 (no spin).
int DrawSlot(const std::vector<LuckyTurnItemData>& slots);
// The slot whose share of [0, total weight) holds `drawn`, the slots' shares laid end to end in
// slot order; -1 when none does.
int SlotForDraw(const std::vector<LuckyTurnItemData>& slots, int drawn);

class LuckyTurnModule final : public BaseModule {
public:
    static constexpr int MAX_TURNTIMES = 5;
    static constexpr int UPGRADE_COST = 150;
    static constexpr float UPGRADE_VALUE = 0.5f;
    static constexpr float MAX_UPGRADE_VALUE = 3.0f;
    static constexpr int WHEEL_SLOTS = 6;

    // Needs six rows of "Wheel_ID" at least.
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;
    void Destroy() override;
    std::string ToJsonKey() const override { return "ModLuckyTurn"; }
    JRef<JObject> ToJsonValue() const override;

    bool isFirstTurnToday() const { return TodayTurnTimes == 0; }
    // A VIP's first turn of the day is free and not counted; every other turn is. Saves.
    void Turn();
    // Pays the whole part of slot `_index`'s count times the multiplier, tells the player the
    // product, and puts the multiplier back to 1.
    const LuckyTurnItemData& GetReward(int _index);
    // 150 coins for half a step more, up to 3; the caller checks the balance.
    void Upgrade();
    void CheckNotify();
    // A new day: the turns, the VIP turn, the multiplier and the free extra-bottle uses return.
    void OnRefreshInfo();

    std::vector<LuckyTurnItemData> arrTurnData;
    std::map<int, LuckTurnItemInfo> dicLuckTurnItemInfo;
    int TodayTurnTimes = 0;
    std::int64_t LastTurnTime = 0;
    float UpgradeTimes = 1;
    bool isVipTurn = true;
    NotifyMark Mark;

private:
    ListenerToken dayListener = 0;
};

}  // namespace GameClient
