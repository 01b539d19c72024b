// The lucky wheel: the weighted draw, turns, the multiplier, prizes and the daily reset.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/Tips.h"
#include "client/localization/LocalizedDict.h"
#include "client/modules/GameModule.h"
#include "client/modules/LuckyTurnModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Random.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

using namespace std::chrono_literals;

// Tests the wheel at two depths: the draw alone, on slot lists built from weights, and the module
// in a started game. The draw tests seed the random generator first, so their counts repeat from
// run to run. The module tests share a fixture that fills the dictionary, catches tips and then
// starts the game. They act through Turn, Upgrade and GetReward, and read the outcome from the
// wheel, the gold and props of the game module, the tips and the save.
std::vector<LuckyTurnItemData> Slots(const std::vector<int>& weights) {
    std::vector<LuckyTurnItemData> slots;
    // IDs count from 1, while DrawSlot answers with an index that counts from 0.
    for (int weight : weights)
        slots.push_back({static_cast<int>(slots.size()) + 1, LuckyTurnItemType::Coin, 10, weight});
    return slots;
}

// A slot that is never drawn gets no key at all, so the size of the map is the number of different
// slots drawn.
std::map<int, int> Draws(const std::vector<LuckyTurnItemData>& slots, int times) {
    std::map<int, int> drawn;
    for (int i = 0; i < times; ++i) ++drawn[DrawSlot(slots)];
    return drawn;
}

TEST(DrawSlotTest, SlotsWinByTheirWeight) {
    Engine::Random::Seed(2024);
    // The weights add up to 100, so a weight of 30 means a share of 0.30.
    const std::map<int, int> drawn = Draws(Slots({30, 20, 20, 15, 5, 10}), 20000);
    const std::vector<double> shares{0.30, 0.20, 0.20, 0.15, 0.05, 0.10};
    for (std::size_t slot = 0; slot < shares.size(); ++slot) {
        SCOPED_TRACE(slot);
        // For the share of 0.30 the standard deviation over 20000 draws is about 0.0032, so 0.012
        // leaves more than three of them. A slot that never came up makes at() throw.
        EXPECT_NEAR(drawn.at(static_cast<int>(slot)) / 20000.0, shares[slot], 0.012);
    }

    Engine::Random::Seed(2024);
    EXPECT_EQ(Draws(Slots({30, 20, 20, 15, 5, 10}), 20000), drawn) << "a seed repeats the draws";
}

TEST(DrawSlotTest, SlotsWithoutWeightAreNeverDrawn) {
    Engine::Random::Seed(5);
    const std::map<int, int> drawn = Draws(Slots({10, 0, 10, 0, 10, 0}), 3000);
    // Three keys show that each weighted slot came up; the even indexes below show that no other
    // did.
    EXPECT_EQ(drawn.size(), 3u);
    for (const auto& [slot, times] : drawn) EXPECT_EQ(slot % 2, 0) << slot;

    EXPECT_EQ(DrawSlot(Slots({0, 0, 0})), -1) << "no spin without weights";
    EXPECT_EQ(DrawSlot({}), -1);
}

TEST(DrawSlotTest, EachDrawFallsInTheShareThatHoldsIt) {
    struct Case {
        int drawn, slot;
    };
    // Weights 10, 0, 10, 0, 10, 0: slot 0 holds 0..9, slot 2 holds 10..19, slot 4 holds 20..29.
    const auto slots = Slots({10, 0, 10, 0, 10, 0});
    // The weights total 30, so valid draws run from 0 to 29. Both sides of each border are tried,
    // and 30 and -1 lie outside and give no slot.
    for (const Case& c : {Case{0, 0}, Case{9, 0}, Case{10, 2}, Case{19, 2}, Case{20, 4},
                          Case{29, 4}, Case{30, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.drawn);
        EXPECT_EQ(SlotForDraw(slots, c.drawn), c.slot);
    }
}

class LuckyTurnModuleTest : public TestSupport::ModulesFixture {
protected:
    LuckyTurnModuleTest() {
        // The dictionary is one shared instance, so these texts would reach later tests if the
        // destructor did not unload them.
        auto& dict = KPlugin::Localization::LocalizedDict::Ins().Dict;
        dict["AddDiamondDialog_OnUiShow"] = "+{0} coins";
        dict["LuckTurnModule_Item1"] = "Undo +{0}";
        SetTipPresenter([this](const std::string& text) { tips.push_back(text); });
        StartGame();
    }
    ~LuckyTurnModuleTest() override {
        // The presenter holds a pointer to this fixture and must not outlive it.
        SetTipPresenter(nullptr);
        KPlugin::Localization::LocalizedDict::Ins().UnLoad();
    }
    LuckyTurnModule& Wheel() { return *client->LuckyTurn; }
    GameModule& Game() { return *client->Game; }

    std::vector<std::string> tips;
};

TEST_F(LuckyTurnModuleTest, SlotsShowTheirPrizes) {
    ASSERT_EQ(Wheel().arrTurnData.size(), 6u);
    std::vector<std::string> icons;
    // The display info is keyed by slot ID, not by position, and at() throws when a slot has none.
    for (const LuckyTurnItemData& slot : Wheel().arrTurnData)
        icons.push_back(Wheel().dicLuckTurnItemInfo.at(slot.ID).icon);
    EXPECT_EQ(icons, (std::vector<std::string>{"Icon_Coin2", "Icon_Revoke", "Icon_Coin2",
                                               "Icon_Trans", "Icon_Coin2", "Icon_Magic"}));
    EXPECT_EQ(Wheel().arrTurnData[3].ItemType, LuckyTurnItemType::PropShuffling);
    EXPECT_EQ(Wheel().arrTurnData[4].Probability, 5);
}

TEST_F(LuckyTurnModuleTest, VipsFirstTurnOfTheDayIsFree) {
    client->Player->SetIsVip(true);
    // The free turn uses up isVipTurn and leaves the day's count at 0; the next turn is the first
    // one counted.
    Wheel().Turn();
    EXPECT_EQ(Wheel().TodayTurnTimes, 0);
    EXPECT_FALSE(Wheel().isVipTurn);
    Wheel().Turn();
    EXPECT_EQ(Wheel().TodayTurnTimes, 1);
    EXPECT_EQ(Wheel().LastTurnTime, START_UNIX_SECONDS);
    EXPECT_EQ((*SavedDocument())["ModLuckyTurn"]["TodayTurnTimes"]->AsInt(), 1) << "a turn saves";
}

TEST_F(LuckyTurnModuleTest, PrizeIsTheWholeMultiplierTimesTheCount) {
    // 2.5 times 3 is 7.5: the gold grows by 7 and the fraction is dropped, while the tip keeps it.
    // Paying out sets the multiplier back to 1.
    Wheel().arrTurnData[0].Count = 3;
    Wheel().UpgradeTimes = 2.5f;
    Wheel().GetReward(0);
    EXPECT_EQ(Game().PlayerGold(), 300 + 7) << "the whole part of 7.5 coins";
    EXPECT_EQ(tips, (std::vector<std::string>{"+7.5 coins"})) << "the tip shows the product";
    EXPECT_EQ(Wheel().UpgradeTimes, 1.0f);

    Wheel().UpgradeTimes = 2;
    // Slot 1 holds 2 undo props, so a multiplier of 2 adds 4 to the 5 the player starts with.
    Wheel().GetReward(1);
    EXPECT_EQ(Game().PropRevokeNum(), 5 + 2 * 2);
    EXPECT_EQ(tips.back(), "Undo +4");
}

TEST_F(LuckyTurnModuleTest, SlotOfAnUnknownKindPaysNothing) {
    // No prize kind has the value 9. The multiplier is still used up, though nothing is paid and
    // no tip appears.
    Wheel().arrTurnData[0].ItemType = static_cast<LuckyTurnItemType>(9);
    Wheel().UpgradeTimes = 2;
    Wheel().GetReward(0);
    EXPECT_EQ(Game().PlayerGold(), 300);
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(Wheel().UpgradeTimes, 1.0f);
}

TEST_F(LuckyTurnModuleTest, UpgradesStopAtThree) {
    // Enough for four upgrades at 150 each. They lift the multiplier by a half at a time: 1.5, 2,
    // 2.5, 3.
    Game().SetPlayerGold(1000);
    for (int step = 0; step < 4; ++step) Wheel().Upgrade();
    EXPECT_EQ(Wheel().UpgradeTimes, 3.0f);
    EXPECT_EQ(Game().PlayerGold(), 1000 - 4 * 150);
}

TEST_F(LuckyTurnModuleTest, FiveTurnsClearTheDotUntilTheNextDay) {
    std::vector<bool> dot;
    // Adding the listener calls it at once, which gives the first true; the false comes when the
    // five turns are used up.
    Wheel().Mark.AddOnChange([&](bool on) { dot.push_back(on); });
    for (int turn = 0; turn < 5; ++turn) Wheel().Turn();
    EXPECT_EQ(dot, (std::vector<bool>{true, false}));
    // Both values are moved away from their start-of-day state, so that the reset below can be
    // seen.
    Wheel().UpgradeTimes = 2;
    Game().SetFreeCellNums(0);

    SetClock(At(1, 0));
    // Eleven steps make 1.1 seconds of frames, in which the modules meet the new day.
    Step(11, 0.1f);
    EXPECT_EQ(dot, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Wheel().TodayTurnTimes, 0);
    EXPECT_EQ(Wheel().UpgradeTimes, 1.0f);
    EXPECT_TRUE(Wheel().isVipTurn);
    EXPECT_EQ(Game().FreeCellNums(), 5);
}

}  // namespace
}  // namespace GameClient
