// The modules started on the content folder the build packages: the joined table database, the
// dictionaries and the word list.
#include <gtest/gtest.h>

#include <filesystem>

#include "BuildPaths.h"
#include "client/localization/LocalizedDict.h"
#include "client/modules/DailySignModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/LuckyTurnModule.h"
#include "client/modules/ShopModule.h"
#include "client/modules/WordFilterModule.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

using KPlugin::Localization::LocalizedDict;

// Starts the game on the real content of the build folder instead of the small test tables, so
// that a broken or missing packaged table shows up here. One test loads the dictionary, starts the
// game and compares table sizes and a few sample values. The word list is checked last because it
// needs one more frame.
class PackagedModulesTest : public TestSupport::ModulesFixture {
protected:
    PackagedModulesTest() {
        // The base fixture is built before this body runs, so this path is the one in force when
        // StartGame reads the content.
        Engine::AppFolders::SetContentPath(std::filesystem::path(BALLSORT_BINARY_DIR) / "content");
    }
    ~PackagedModulesTest() override { LocalizedDict::Ins().UnLoad(); }
};

TEST_F(PackagedModulesTest, StartUpReadsEveryPackagedTable) {
    // Loaded before the start, so that the modules find their texts while they set up.
    LocalizedDict::Ins().Load("ScriptText");
    StartGame();
    // Stops here on failure, since the checks below read what start-up has loaded.
    ASSERT_EQ(startupFailure, nullptr);
    EXPECT_EQ(client->Level->MaxLevel, 1000);
    EXPECT_EQ(client->Level->GetLevelInfos().size(), 1000u);
    // A sample of the first, a middle and the last level; the other levels are not checked here.
    for (int id : {1, 500, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(client->Level->GetLevelData(id)->CheckLevel().good);
    }
    EXPECT_EQ(client->Sign->GetDayReward(7)->data.Count, 500);
    EXPECT_EQ(client->LuckyTurn->arrTurnData.size(), 6u);
    EXPECT_EQ(client->LuckyTurn->dicLuckTurnItemInfo.at(1).count, "30 coins");
    EXPECT_EQ(client->Shop->listBallStyleInfos.size(), 8u);
    EXPECT_EQ(client->Shop->listBuretStyleInfos.size(), 8u);
    EXPECT_EQ(client->Shop->listWallPaperStyleInfos.size(), 10u);

    Step();  // the word list arrives a frame after start-up
    std::string result;
    // The hyphens do not hide the word, and they are masked with it: seven letters and six hyphens
    // become 13 stars.
    EXPECT_TRUE(client->WordFilter->Filter("you b-a-s-t-a-r-d", result));
    EXPECT_EQ(result, "you *************");
}

}  // namespace
}  // namespace GameClient
