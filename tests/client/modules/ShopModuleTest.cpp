// The skin catalogue's locks and current skins through the save, and buying props.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "client/modules/ShopModule.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

// Covers the skin catalogue and the buying of props, each with its own fixture. The shop tests
// write a save before StartGame or save after it, then compare locks and current skins of all
// three kinds. The player tests begin with a running game and check gold and prop counts around
// each purchase. Both look at the refused cases too: odd saved values must leave the first-start
// state, and a failed purchase must change nothing.
class ShopModuleTest : public TestSupport::ModulesFixture {
protected:
    ShopModule& Shop() { return *client->Shop; }

    // A template because the three kinds of skin have different types that share just the IsLock
    // field.
    template <typename Style>
    static std::vector<bool> Locks(const std::vector<Style>& styles) {
        std::vector<bool> locks;
        for (const Style& style : styles) locks.push_back(style.IsLock);
        return locks;
    }
    // Ball, buret, wallpaper: the same order as CurrentStyleInfo in the save.
    std::vector<int> CurrentIds() {
        return {Shop().currentBallStyleInfo->ID, Shop().currentBuretStyleInfo->ID,
                Shop().currentWallPaperStyleInfo->ID};
    }
};

TEST_F(ShopModuleTest, FirstStartOwnsAndUsesTheFirstSkinOfEachKind) {
    StartGame();
    EXPECT_EQ(Locks(Shop().listBallStyleInfos), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Locks(Shop().listBuretStyleInfos), (std::vector<bool>{false, true}));
    EXPECT_EQ(Locks(Shop().listWallPaperStyleInfos), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(Shop().listWallPaperStyleInfos[2].IsVip);
    client->Save();
    // Locks are saved by position, the current skins by ID. The spelling of WallPapaerStyleInfo
    // belongs to the save format, and a corrected key would no longer find the locks of existing
    // saves.
    EXPECT_EQ((*SavedDocument())["modShop"]->ToString(),
              R"({"BallStyleInfo":[false,true,true],"BuretStyleInfo":[false,true],)"
              R"("WallPapaerStyleInfo":[false,true,true],"CurrentStyleInfo":[1,1,1]})");
}

TEST_F(ShopModuleTest, SavedLocksAndCurrentSkinsComeBack) {
    // The save has one buret lock while the table has two burets, so the second keeps the lock it
    // has on a first start.
    data.Folder().Write(
        "SaveData",
        R"({"modShop": {"BallStyleInfo": [false, false, true], "BuretStyleInfo": [false],
        "WallPapaerStyleInfo": [false, true, false], "CurrentStyleInfo": [2, 1, 3]}})");
    StartGame();
    EXPECT_EQ(Locks(Shop().listBallStyleInfos), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Locks(Shop().listBuretStyleInfos), (std::vector<bool>{false, true}))
        << "a skin added since keeps its lock";
    EXPECT_EQ(Locks(Shop().listWallPaperStyleInfos), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(CurrentIds(), (std::vector<int>{2, 1, 3}));
}

TEST_F(ShopModuleTest, MalformedSavedValuesFallBackToTheFirstStart) {
    // In turn: no modShop, a modShop that is no object, lock lists of the wrong type, list
    // elements of the wrong type with IDs out of range, IDs that are not whole numbers, an object
    // in place of the ID list, and a list that is short and names an ID one past the last ball.
    const std::vector<std::string> saves{
        R"({"ModGame": {}})",
        R"({"modShop": "locked"})",
        R"({"modShop": {"BallStyleInfo": {"0": false}, "BuretStyleInfo": "all", "WallPapaerStyleInfo": 3}})",
        R"({"modShop": {"BallStyleInfo": ["no", 0, null], "CurrentStyleInfo": [0, -1, 99]}})",
        R"({"modShop": {"CurrentStyleInfo": ["2", true, 2.5]}})",
        R"({"modShop": {"CurrentStyleInfo": {"ball": 2}}})",
        R"({"modShop": {"CurrentStyleInfo": [4]}})",
    };
    for (const std::string& save : saves) {
        SCOPED_TRACE(save);
        data.Folder().Write("SaveData", save);
        StartGame();
        EXPECT_EQ(startupFailure, nullptr);
        // The 0 in the fourth save is not taken for false, or the second ball would be unlocked.
        EXPECT_EQ(Locks(Shop().listBallStyleInfos), (std::vector<bool>{false, true, true}));
        EXPECT_EQ(Locks(Shop().listWallPaperStyleInfos), (std::vector<bool>{false, true, true}));
        // Values are not converted: neither the text "2" nor 2.5 selects skin 2.
        EXPECT_EQ(CurrentIds(), (std::vector<int>{1, 1, 1}));
        // Gives the next save a start of its own.
        RelaunchGame();
    }
}

class PlayerModuleTest : public TestSupport::ModulesFixture {
protected:
    PlayerModuleTest() { StartGame(); }
    GameModule& Game() { return *client->Game; }
    PlayerModule& Player() { return *client->Player; }
};

TEST_F(PlayerModuleTest, PropsCostTheirUnitPriceEach) {
    struct Case {
        PropItemType type;
        int price;
        // A pointer to the getter lets one loop read a different counter for each prop type.
        int (GameModule::*count)() const;
    };
    const std::vector<Case> cases{{PropItemType::Prop_Revoke, 50, &GameModule::PropRevokeNum},
                                  {PropItemType::Prop_Trans, 80, &GameModule::PropTransNum},
                                  {PropItemType::Prop_Magic, 120, &GameModule::PropMagicNum},
                                  {PropItemType::Prop_Bottle, 150, &GameModule::PropBottleNum}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.price);
        const int before = (Game().*test.count)();
        // One coin too few: three props at 50 cost 150 and the player has 149. The refusal must
        // leave gold and props alone, with no part of the order filled.
        Game().SetPlayerGold(3 * test.price - 1);
        EXPECT_FALSE(Player().BuyProp(test.type, 3));
        EXPECT_EQ(Game().PlayerGold(), 3 * test.price - 1);
        EXPECT_EQ((Game().*test.count)(), before);

        // The exact price is enough, and the gold may go down to 0.
        Game().SetPlayerGold(3 * test.price);
        EXPECT_TRUE(Player().BuyProp(test.type, 3));
        EXPECT_EQ(Game().PlayerGold(), 0);
        EXPECT_EQ((Game().*test.count)(), before + 3);
    }
}

TEST_F(PlayerModuleTest, UnknownPropTypeBuysNothing) {
    // The value 7 names no prop, and the 300 coins of a new player stay whole.
    EXPECT_FALSE(Player().BuyProp(static_cast<PropItemType>(7), 1));
    EXPECT_EQ(Game().PlayerGold(), 300);
}

TEST_F(PlayerModuleTest, VipFlagIsKeptAcrossStarts) {
    EXPECT_FALSE(Player().IsVip());
    // No Save call stands between this and the relaunch, so the flag has to last without one.
    Player().SetIsVip(true);
    RelaunchGame();
    StartGame();
    EXPECT_TRUE(Player().IsVip());
}

}  // namespace
}  // namespace GameClient
