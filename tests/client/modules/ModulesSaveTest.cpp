// Every module's state through the save document and the settings, across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/DailySignModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/LuckyTurnModule.h"
#include "client/modules/PlayerModule.h"
#include "client/modules/ScanModule.h"
#include "client/modules/ShopModule.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

using ModulesSaveTest = TestSupport::ModulesFixture;

// Follows the state of the modules through one save document, from a running game to the next
// start. The tests change modules through their fields and methods, send an application pause to
// write the save, then relaunch and start again. The raw text of SaveData is kept and compared
// later, which catches a lost or altered member that single checks might miss. The last test puts
// a failed start between two good ones to show that the progress outlives it.
TEST_F(ModulesSaveTest, FirstLaunchWritesTheSixModuleKeys) {
    StartGame();
    EXPECT_EQ(startupFailure, nullptr);
    world->SendApplicationPause();
    EXPECT_EQ(SavedDocument()->Keys(),
              (std::vector<std::string>{"ModGame", "ModDailySign", "ModLuckyTurn", "ModScan",
                                        "ModLevel", "modShop"}));
}

TEST_F(ModulesSaveTest, EveryModuleComesBackAsItWasSaved) {
    StartGame();
    // The values set from here on differ from those of a first start, so a module that fails to
    // load cannot pass by its defaults.
    client->Game->IsNoADS = true;
    client->Game->CurrentPaperIndex = 2;
    // Set before the sign-in and the upgrade, because both change the gold: 1000 + 100 - 150
    // leaves 950.
    client->Game->SetPlayerGold(1000);
    client->Game->SetPropTransNum(8);
    client->Sign->Sign(true);
    client->LuckyTurn->Turn();
    client->LuckyTurn->Upgrade();
    client->Scan->ScanOnce();
    client->Level->GetLevelInfos()[0]->StarsCount = 3;
    // A count of 0 is also progress and has to come back as 0, not as the -1 of an untouched
    // level.
    client->Level->GetLevelInfos()[1]->StarsCount = 0;
    client->Level->SetUnlockedLevel(2);
    client->Shop->listBallStyleInfos[2].IsLock = false;
    // The current skin is a pointer into the module's own list, so it stays valid only as long as
    // that list keeps its storage.
    client->Shop->currentBallStyleInfo = &client->Shop->listBallStyleInfos[2];
    client->Shop->currentWallPaperStyleInfo = &client->Shop->listWallPaperStyleInfos[1];
    world->SendApplicationPause();
    const std::string saved = data.Folder().Read("SaveData");

    RelaunchGame();
    StartGame();
    EXPECT_EQ(startupFailure, nullptr);
    EXPECT_TRUE(client->Game->IsNoADS);
    EXPECT_EQ(client->Game->CurrentPaperIndex, 0)
        << "the home screen sets it from the current wallpaper";
    EXPECT_EQ(client->Game->PlayerGold(), 1000 + 2 * 50 - 150) << "a video sign-in, an upgrade";
    EXPECT_EQ(client->Game->PropTransNum(), 8);
    EXPECT_EQ(client->Sign->DayNum, 1);
    EXPECT_EQ(client->Sign->Status(), DailyStatus::AlreadyGet);
    EXPECT_EQ(client->LuckyTurn->TodayTurnTimes, 1);
    EXPECT_EQ(client->LuckyTurn->UpgradeTimes, 1.5f);
    EXPECT_EQ(client->Scan->TodayScanTimes, 1);
    EXPECT_EQ(client->Level->GetLevelInfos()[0]->StarsCount, 3);
    EXPECT_EQ(client->Level->GetLevelInfos()[1]->StarsCount, 0);
    EXPECT_EQ(client->Level->NowLevel(), 2);
    EXPECT_FALSE(client->Shop->listBallStyleInfos[2].IsLock);
    // The current skin is saved by ID: index 2 in the list is ID 3.
    EXPECT_EQ(client->Shop->currentBallStyleInfo->ID, 3);
    EXPECT_EQ(client->Shop->currentWallPaperStyleInfo->ID, 2);

    // Start-up has set this to 0, so it goes back to the saved 2 first; otherwise the two texts
    // would differ in this member.
    client->Game->CurrentPaperIndex = 2;
    client->SaveData();
    EXPECT_EQ(data.Folder().Read("SaveData"), saved) << "what was read is written back unchanged";
}

TEST_F(ModulesSaveTest, AStartUpWithDamagedTablesLosesNoProgress) {
    // Six levels, so that level 5 can be the newest one.
    std::string tables = TestSupport::SMALL_TABLES;
    // Must match the text in SMALL_TABLES character for character. If find missed it, replace
    // would throw for a position past the end.
    const std::string lastLevel = R"([2, 2, 3, 1, 3, "[[1],[1,1,1,2],[2,2,2]]"])";
    // The row of level 2 is kept and rows 3 to 6 follow it, so the replacement adds levels without
    // losing one.
    std::string moreLevels = lastLevel;
    for (int level = 3; level <= 6; ++level)
        moreLevels += ", [" + std::to_string(level) + ", " + std::to_string(level) +
                      R"(, 3, 1, 3, "[[1],[1,1,1,2],[2,2,2]]"])";
    tables.replace(tables.find(lastLevel), lastLevel.size(), moreLevels);
    content.Write("Data.json", tables);
    StartGame();
    client->Level->SetUnlockedLevel(5);
    client->Level->GetLevelInfos()[0]->StarsCount = 3;
    client->Level->GetLevelInfos()[3]->StarsCount = 2;
    client->Shop->listBallStyleInfos[2].IsLock = false;
    client->Shop->currentBallStyleInfo = &client->Shop->listBallStyleInfos[2];
    world->SendApplicationPause();
    const std::string saved = data.Folder().Read("SaveData");

    RelaunchGame();
    // The JSON breaks off after the colon, so the tables cannot be parsed and start-up fails.
    content.Write("Data.json", R"({"Level": )");
    StartGame();
    EXPECT_NE(startupFailure, nullptr);
    // A pause normally writes the save. After the failed start the modules do not hold the
    // player's progress, so writing them out would replace it.
    world->SendApplicationPause();
    EXPECT_EQ(data.Folder().Read("SaveData"), saved);

    RelaunchGame();
    // With the good tables back, the untouched save has to load in full, including the unlocked
    // level 5 that needs the added rows.
    content.Write("Data.json", tables);
    StartGame();
    EXPECT_EQ(startupFailure, nullptr);
    EXPECT_EQ(client->Level->UnlockedLevel(), 5);
    EXPECT_EQ(client->Level->GetLevelInfos()[0]->StarsCount, 3);
    EXPECT_EQ(client->Level->GetLevelInfos()[3]->StarsCount, 2);
    EXPECT_FALSE(client->Shop->listBallStyleInfos[2].IsLock);
    EXPECT_EQ(client->Shop->currentBallStyleInfo->ID, 3);
}

}  // namespace
}  // namespace GameClient
