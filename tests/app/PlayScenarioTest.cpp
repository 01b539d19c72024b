// The game played by taps, as a player would, from a fresh data folder: the first two levels
// through their tutorial to the win dialog and on into level 3; then a second run of the game finds
// the progress, the coins and the stars where the first left them. The screenshots of a level in
// progress and of the win dialog go to the build's artifacts folder for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "foundation/json/Json.h"
#include "tests/app/support/GameProcess.h"
#include "tests/app/support/ScenarioScript.h"
#include "tests/foundation/support/TempFolder.h"

namespace {

using namespace KPlugin::Data::Json;
using TestSupport::Move;
using TestSupport::Screenshot;
using TestSupport::Tap;
using TestSupport::Wait;

const std::string WIN = "ModMenu/Group/GameWinDialog/Panel/";

std::string Dump(const char* what, const std::filesystem::path& file,
                 const std::string& node = "") {
    return R"({"do": "dump", "what": ")" + std::string(what) + R"(", )" +
           (node.empty() ? "" : R"("node": ")" + node + R"(", )") + R"("file": ")" + file.string() +
           R"("},)";
}
TestSupport::GameResult RunScript(const TestSupport::TempFolder& folder, const std::string& name,
                                  const std::string& steps) {
    folder.Write(name, "[" + steps + R"({"do": "quit"}])");
    return TestSupport::RunGame({"--headless", "--data-dir", (folder / "data").string(), "--lang",
                                 "en", "--seed", "5", "--script", (folder / name).string()});
}

// The text of a dumped text node.
std::string TitleIn(const std::string& tree) {
    const auto at = tree.find("\"text\": \"");
    return at == std::string::npos ? "" : tree.substr(at + 9, tree.find('"', at + 9) - at - 9);
}

TEST(PlayScenario, TwoLevelsByTapsThenTheNextRunFindsProgressCoinsAndStars) {
    TestSupport::TempFolder folder;
    const std::filesystem::path artifacts =
        std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(artifacts);
    const std::filesystem::path inProgress = artifacts / "level-in-progress.png";
    const std::filesystem::path winDialog = artifacts / "win-dialog.png";
    const std::filesystem::path home = artifacts / "home-screen.png";
    std::filesystem::remove(home);
    std::filesystem::remove(inProgress);
    std::filesystem::remove(winDialog);

    // Level 1: [1] and [1,1,1]; level 2: [1], [1,1,1,2] and [2,2,2]. The coins of the win
    // dialog's video reward are taken on the way.
    const std::string first =
        Wait(1) + Screenshot(home) + Tap("ModMenu/Group/MainBoard/Main/BtnPlay") + Wait(1) +
        Move(1, 2) + Wait(2) + Dump("screens", folder / "won1.json") + Tap(WIN + "BtnADS") +
        Wait(1.5) + Tap(WIN + "BtnNext") + Wait(1.5) + Move(2, 3) + Screenshot(inProgress) +
        Move(1, 2) + Wait(2) + Screenshot(winDialog) + Tap(WIN + "BtnNext") + Wait(1.5) +
        Dump("node", folder / "title1.json", "ModMenu/Group/GameBoard/Top/Title/TxtTitle") +
        Dump("screens", folder / "level3.json");
    const TestSupport::GameResult played = RunScript(folder, "first.json", first);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const JRef<JObject> won = JObject::Parse(folder.Read("won1.json"));
    EXPECT_EQ(won->Get("stacks.0.pages.1.groups")->Count(), 3)
        << "level screen, tutorial, win dialog";
    EXPECT_NE(folder.Read("won1.json").find("\"GameWinDialog\""), std::string::npos);
    EXPECT_EQ(TitleIn(folder.Read("title1.json")), "Level 3");
    EXPECT_EQ(folder.Read("level3.json").find("\"GuideBoard\""), std::string::npos)
        << "the tutorial ends with level 2";
    for (const auto& picture : {home, inProgress, winDialog})
        EXPECT_GT(std::filesystem::file_size(picture), 0u) << picture;

    // A new run of the game on the same data folder.
    const std::string second =
        Wait(1) + Dump("save", folder / "save.json") + Tap("ModMenu/Group/MainBoard/Main/BtnPlay") +
        Wait(1) +
        Dump("node", folder / "title2.json", "ModMenu/Group/GameBoard/Top/Title/TxtTitle");
    const TestSupport::GameResult again = RunScript(folder, "second.json", second);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const JRef<JObject> save = JObject::Parse(folder.Read("save.json"));
    EXPECT_EQ(save->Get("ModLevel.UnlockMaxLevel")->AsInt(), 3);
    EXPECT_EQ(save->Get("ModLevel.LevelInfo.1.Stars")->AsInt(), 3);
    EXPECT_EQ(save->Get("ModLevel.LevelInfo.2.Stars")->AsInt(), 3);
    EXPECT_EQ(TitleIn(folder.Read("title2.json")), "Level 3")
        << "play goes on where the last run stopped";
    // 300 to start with and 100 from the video; coins are kept in the plain settings.
    EXPECT_NE(folder.Read("data/settings.txt").find("GoldNum\t400"), std::string::npos);
}

}  // namespace
