/*
 * Loads the wheel's slots from the table, picks one by weight and pays its prize in coins or
 * props. The turn counter and the multiplier are restored in Init and written by ToJsonValue; Turn
 * can raise the first, Upgrade raises the second, and GetReward uses the multiplier up. The
 * day-change event puts both back. Code that changes the counter calls CheckNotify afterwards,
 * since the red dot is worked out from it.
 */
#include "client/modules/LuckyTurnModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "client/Client.h"
#include "client/Tips.h"
#include "client/localization/LString.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Random.h"
#include "foundation/time/SUtility.h"
#include "game/records/TableCell.h"

namespace GameClient {

using KPlugin::Localization::LocalizedUtil;
namespace LString = KPlugin::Localization::LString;

// The weights need no fixed total, as they are summed afresh for each draw. A sum of 0 or less
// returns before drawing, because there is then no range to draw from.
int DrawSlot(const std::vector<LuckyTurnItemData>& slots) {
    int sum = 0;
    for (const LuckyTurnItemData& slot : slots) sum += slot.Probability;
    if (sum <= 0) return -1;
    return SlotForDraw(slots, Engine::Random::Range(0, sum));
}

// While walking, lower holds the sum of the weights before slot i. Weights 10, 0 and 30 give the
// shares 0-9, none and 10-39, so 9 yields slot 0 and 10 yields slot 2; a slot of weight 0 cannot
// win.
int SlotForDraw(const std::vector<LuckyTurnItemData>& slots, int drawn) {
    int lower = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (drawn >= lower && drawn < lower + slots[i].Probability) return static_cast<int>(i);
        lower += slots[i].Probability;
    }
    return -1;
}

void LuckyTurnModule::Init(const JsonLiteDB& db, const JRef<JObject>& json,
                           std::function<void()> cb) {
    const auto table = db["Wheel_ID"];
    if (!table) throw std::invalid_argument("the table \"Wheel_ID\" is missing");
    auto row = table->GetReader();
    while (row.Read()) {
        arrTurnData.push_back(
            {Game::TableCell(row, "ID")->AsInt(),
             static_cast<LuckyTurnItemType>(Game::TableCell(row, "Type")->AsInt()),
             Game::TableCell(row, "Count")->AsInt(), Game::TableCell(row, "Power")->AsInt()});
    }
    // The loop below indexes arrTurnData without a bounds check, so a short table has to stop
    // here.
    if (arrTurnData.size() < WHEEL_SLOTS)
        throw std::invalid_argument("the table \"Wheel_ID\" has fewer than six slots");
    // The wheel's picture alternates coins with the three props, in this order.
    static constexpr const char* PROP_ICONS[] = {"Icon_Revoke", "Icon_Trans", "Icon_Magic"};
    for (int slot = 0; slot < WHEEL_SLOTS; ++slot) {
        const LuckyTurnItemData& data = arrTurnData[slot];
        // Slots 0, 2 and 4 show coins; for 1, 3 and 5, slot / 2 gives 0, 1 and 2, the index into
        // PROP_ICONS. GetReward pays by ItemType instead, so the table's types must alternate the
        // same way for picture and prize to agree.
        const bool coins = slot % 2 == 0;
        dicLuckTurnItemInfo[data.ID] = LuckTurnItemInfo{
            data, coins ? "Icon_Coin2" : PROP_ICONS[slot / 2],
            LocalizedUtil::T(coins ? LString::LuckyTurnModule_InitLuckTurnItemInfo1
                                   : LString::LuckyTurnModule_InitLuckTurnItemInfo2,
                             {data.Count})};
    }
    // The lambda captures this, so Destroy has to remove the listener before the module goes away.
    dayListener = GameModule::EventOnTomorrow.Register(
        [this](const ClientEvent&, const EventArgs&) { OnRefreshInfo(); });

    const JRef<JObject> saved = (*json)["ModLuckyTurn"]->OptObject();
    LastTurnTime = (*saved)["LastTurnTime"]->OptLong(0);
    TodayTurnTimes = (*saved)["TodayTurnTimes"]->OptInt(0);
    UpgradeTimes = (*saved)["UpgradeTimes"]->OptFloat(1);
    CheckNotify();
    cb();
}

void LuckyTurnModule::Destroy() { GameModule::EventOnTomorrow.Remove(dayListener); }

JRef<JObject> LuckyTurnModule::ToJsonValue() const {
    JRef<JObject> value = JObject::New();
    value->Set("TodayTurnTimes", TodayTurnTimes);
    value->Set("LastTurnTime", LastTurnTime);
    value->Set("UpgradeTimes", UpgradeTimes);
    return value;
}

void LuckyTurnModule::Turn() {
    LastTurnTime = SUtility::Stamp_NowDateTime();
    const PlayerModule* player = Client::Ins()->Player;
    if (player && player->IsVip() && isVipTurn) {
        isVipTurn = false;
    } else {
        TodayTurnTimes += 1;
    }
    CheckNotify();
    Client::Ins()->Save();
}

const LuckyTurnItemData& LuckyTurnModule::GetReward(int _index) {
    const float multiplier = UpgradeTimes;
    // The cast turns a negative index into a huge one, so at() throws for it as it does past the
    // end.
    const LuckyTurnItemData& item = arrTurnData.at(static_cast<std::size_t>(_index));
    const float shown = multiplier * static_cast<float>(item.Count);
    // A count of 5 at multiplier 1.5 makes 7.5: 7 is paid, while the tip is given 7.5.
    const int amount = static_cast<int>(std::trunc(shown));
    GameModule& game = *Client::Ins()->Game;
    switch (item.ItemType) {
        case LuckyTurnItemType::Coin:
            game.SetPlayerGold(game.PlayerGold() + amount);
            ShowTip(LocalizedUtil::T(LString::AddDiamondDialog_OnUiShow, {shown}));
            break;
        case LuckyTurnItemType::PropRevoke:
            game.SetPropRevokeNum(game.PropRevokeNum() + amount);
            ShowTip(LocalizedUtil::T(LString::LuckTurnModule_Item1, {shown}));
            break;
        case LuckyTurnItemType::PropShuffling:
            game.SetPropTransNum(game.PropTransNum() + amount);
            ShowTip(LocalizedUtil::T(LString::LuckTurnModule_Item2, {shown}));
            break;
        case LuckyTurnItemType::PropMagic:
            game.SetPropMagicNum(game.PropMagicNum() + amount);
            ShowTip(LocalizedUtil::T(LString::LuckTurnModule_Item3, {shown}));
            break;
    }
    UpgradeTimes = 1;
    return item;
}

void LuckyTurnModule::Upgrade() {
    GameModule& game = *Client::Ins()->Game;
    game.SetPlayerGold(game.PlayerGold() - UPGRADE_COST);
    // Four upgrades from 1 pass 1.5, 2 and 2.5 and reach the cap of 3.
    UpgradeTimes = std::min(UpgradeTimes + UPGRADE_VALUE, MAX_UPGRADE_VALUE);
}

void LuckyTurnModule::OnRefreshInfo() {
    // ScanModule passes the same 5 on the same event, so both calls have to change together.
    Client::Ins()->Game->SetFreeCellNums(5);
    TodayTurnTimes = 0;
    isVipTurn = true;
    UpgradeTimes = 1;
    CheckNotify();
}

void LuckyTurnModule::CheckNotify() { Mark.ChangeNotify(TodayTurnTimes < MAX_TURNTIMES); }

}  // namespace GameClient
