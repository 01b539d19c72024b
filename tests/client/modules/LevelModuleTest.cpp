// The level module: the levels of the table, progress and its save, the clock and its stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/LevelModule.h"
#include "foundation/engine/SecurePrefs.h"
#include "foundation/json/JArray.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

using KPlugin::Data::Json::JArray;

// Runs the level module inside a whole game start, on tables and saves the tests write themselves,
// and checks levels, saved JSON and the clock. WriteLevels swaps the rows of the Level table and
// has to come before StartGame, as do saves written by hand. Restart tests save, relaunch and
// start again, so what they read has gone through the save document. The star and clock tests skip
// WriteLevels and work on LeftOverTime directly, which GetStars reads and each step counts down.
class LevelModuleTest : public TestSupport::ModulesFixture {
protected:
    // The small tables with `count` levels numbered 1 .. count, or with the given IDs.
    void WriteLevels(const std::vector<int>& ids) {
        // Parsed afresh on each call, so the other small tables stay complete and only the level
        // rows are replaced.
        JRef<JObject> tables = JObject::Parse(TestSupport::SMALL_TABLES);
        JRef<JArray> rows = JArray::New();
        for (int id : ids) {
            // The ID fills the first two columns: ID 3 gives [3,3,2,1,2,"[[1,1,1,1]]"]. The last
            // cell is a string that holds JSON, not a nested array.
            rows->Add(JArray::Parse("[" + std::to_string(id) + "," + std::to_string(id) +
                                    R"(,2,1,2,"[[1,1,1,1]]"])"));
        }
        (*tables)["Level"]->AsObject()->Set("Values", rows);
        content.Write("Data.json", tables->ToString());
    }
    void WriteLevels(int count) {
        std::vector<int> ids;
        for (int id = 1; id <= count; ++id) ids.push_back(id);
        WriteLevels(ids);
    }
    LevelModule& Level() { return *client->Level; }
    std::vector<int> Stars() {
        // In table order, so index 0 is the first row. A level without progress shows -1, which is
        // not the same as 0 stars.
        std::vector<int> stars;
        for (const Game::LevelInfoData* info : Level().GetLevelInfos())
            stars.push_back(info->StarsCount);
        return stars;
    }
};

TEST_F(LevelModuleTest, FirstStartOpensLevelOneOnly) {
    WriteLevels(5);
    StartGame();
    EXPECT_EQ(Level().MaxLevel, 5);
    EXPECT_EQ(Stars(), (std::vector<int>{0, -1, -1, -1, -1}));
    EXPECT_EQ(Level().UnlockedLevel(), 1);
    EXPECT_EQ(Level().NowLevel(), 1);
    ASSERT_NE(Level().GetLevelData(5), nullptr);
    // Compares pointers: the info at index 4 and the lookup of ID 5 must share one data object.
    EXPECT_EQ(Level().GetLevelInfos()[4]->Data, Level().GetLevelData(5));
    EXPECT_EQ(Level().GetLevelData(6), nullptr);
}

TEST_F(LevelModuleTest, WonLevelsSaveTheirStarsAndComeBack) {
    WriteLevels(5);
    StartGame();
    const std::vector<int> won{3, 1, 2, 3};
    // Index 0 is level 1, so the four counts go to levels 1 to 4 and level 5 stays at -1.
    for (std::size_t level = 0; level < won.size(); ++level)
        Level().GetLevelInfos()[level]->StarsCount = won[level];
    Level().SetUnlockedLevel(5);
    client->Save();
    // Level 5 is unlocked but has no entry, because its count is still -1. The text is compared
    // whole, so member order counts too.
    EXPECT_EQ(
        (*SavedDocument())["ModLevel"]->ToString(),
        R"({"LevelInfo":{"1":{"Stars":3},"2":{"Stars":1},"3":{"Stars":2},"4":{"Stars":3}},"UnlockMaxLevel":5})");

    RelaunchGame();
    // Set between relaunch and start, so that start-up meets 2 in the setting and 5 in the save.
    KPlugin::SecurePrefs::SetInt("GameModule.UnlockedLevel", 2);  // the save wins over the setting
    StartGame();
    EXPECT_EQ(Stars(), (std::vector<int>{3, 1, 2, 3, -1}));
    EXPECT_EQ(Level().UnlockedLevel(), 5);
    EXPECT_EQ(Level().NowLevel(), 5) << "the game starts on the newest level";
}

TEST_F(LevelModuleTest, SavedMembersThatNameNoLevelChangeNothing) {
    WriteLevels(3);
    // "abc" is no number and 999 is not in a table of three levels, so both are passed over. Level
    // 2 has an entry without Stars and reads as 0, not -1. Level 3 takes its star although the
    // unlocked level stays 1.
    data.Folder().Write(
        "SaveData",
        R"({"ModLevel": {"LevelInfo": {"abc": {"Stars": 3}, "999": {"Stars": 3}, "2": {}, "3": {"Stars": 1}}}})");
    StartGame();
    EXPECT_EQ(Stars(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(Level().UnlockedLevel(), 1) << "no UnlockMaxLevel reads as 1";
}

TEST_F(LevelModuleTest, LevelsStayWithinTheTableWhateverTheStoresSay) {
    struct Case {
        std::string unlocked;
        int level;
    };
    // With five levels, 999 and 6 come down to 5, 0 and -4 come up to 1, and 3 is kept.
    for (const Case& test :
         {Case{"999", 5}, Case{"0", 1}, Case{"-4", 1}, Case{"6", 5}, Case{"3", 3}}) {
        SCOPED_TRACE(test.unlocked);
        WriteLevels(5);
        data.Folder().Write("SaveData",
                            R"({"ModLevel": {"UnlockMaxLevel": )" + test.unlocked + "}}");
        StartGame();
        EXPECT_EQ(Level().UnlockedLevel(), test.level);
        EXPECT_EQ(Level().NowLevel(), test.level);
        client->Save();
        EXPECT_EQ((*SavedDocument())["ModLevel"]["UnlockMaxLevel"]->AsInt(), test.level)
            << "written back within the table";
        // Each case needs a new start to read its own save; the last relaunch is followed by the
        // start below.
        RelaunchGame();
    }
    StartGame();
    // Written past the module, so the limit has to hold when the level is read and not just in
    // SetNowLevel.
    KPlugin::SecurePrefs::SetInt("GameModule.NowLevel", 50);
    EXPECT_EQ(Level().NowLevel(), 5);
    Level().SetNowLevel(6);  // "next" after the last level
    EXPECT_EQ(Level().NowLevel(), 5);
}

TEST_F(LevelModuleTest, RepeatedLevelIdIsReportedAtStartUp) {
    WriteLevels(std::vector<int>{1, 2, 2});
    StartGame();
    // StartGame does not throw the error to the test but leaves it in startupFailure, which must
    // be set before its text can be read.
    ASSERT_NE(startupFailure, nullptr);
    EXPECT_NE(Engine::ExceptionText(startupFailure).find("repeats the level ID 2"),
              std::string::npos);
}

TEST_F(LevelModuleTest, StarsFollowTheTimeLeft) {
    StartGame();
    // The bounds are exclusive: more than 70 seconds earns three stars, more than 50 two, more
    // than 20 one. Exactly 70 therefore gives 2, and 70.01 gives 3.
    const std::vector<std::pair<float, int>> cases{{90, 3}, {70.01f, 3}, {70, 2}, {50.5f, 2},
                                                   {50, 1}, {20.01f, 1}, {20, 0}, {0, 0}};
    for (const auto& [left, stars] : cases) {
        SCOPED_TRACE(left);
        Level().LeftOverTime = left;
        EXPECT_EQ(Level().GetStars(), stars);
    }
}

TEST_F(LevelModuleTest, ClockRunsOnlyWhileTheLevelRunsAndStaysWithinItsRange) {
    StartGame();
    Level().LeftOverTime = LevelModule::LEVEL_TIME;
    Step(10, 0.5f);
    EXPECT_EQ(Level().LeftOverTime, 90.0f) << "not started";

    Level().IsLevelStart = true;
    // Ten steps of half a second take 5 from 90.
    Step(10, 0.5f);
    EXPECT_FLOAT_EQ(Level().LeftOverTime, 85.0f);
    world->Time().SetTimeScale(0);
    Step(10, 0.5f);
    EXPECT_FLOAT_EQ(Level().LeftOverTime, 85.0f) << "frozen game time stops the clock";
    world->Time().SetTimeScale(1);

    // The field itself accepts a value above the top; the next step brings it back to 90.
    Level().LeftOverTime += 3 * LevelModule::PER_ADD_TIME;
    Step();
    EXPECT_EQ(Level().LeftOverTime, 90.0f) << "pulled back to the top";
    // The first half second would lead to -0.3, so the clock stops at 0, and the second step must
    // not take it lower.
    Level().LeftOverTime = 0.2f;
    Step(2, 0.5f);
    EXPECT_EQ(Level().LeftOverTime, 0.0f);
}

}  // namespace
}  // namespace GameClient
