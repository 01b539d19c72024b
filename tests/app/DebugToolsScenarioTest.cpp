// The debug console through the executable, as a tester drives it: F12 over a level opens the tool
// menu, the level tool jumps the running level to level 5, F12 closes it all. Without
// --debug-tools the same keys and taps reach the game alone. The screenshot of the console goes to
// the build's artifacts folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "tests/app/support/GameProcess.h"
#include "tests/foundation/support/TempFolder.h"

namespace {

std::string Step(const std::string& body) { return "{" + body + "},"; }
std::string Tap(int x, int y) {
    return Step(R"("do": "tap", "point": [)" + std::to_string(x) + ", " + std::to_string(y) + "]") +
           Step(R"("do": "wait", "seconds": 0.3)");
}
std::string F12() {
    return Step(R"("do": "press", "key": "F12")") + Step(R"("do": "release", "key": "F12")") +
           Step(R"("do": "wait", "seconds": 0.3)");
}

// The title of the level screen after the console's taps (the points of the menu's level button,
// the label "第5关" and the unlock button on the 540 x 960 canvas).
std::string TitleAfterConsole(const TestSupport::TempFolder& folder, bool debugTools,
                              const std::filesystem::path& screenshot) {
    const std::string steps =
        "[" + Step(R"("do": "wait", "seconds": 1)") +
        Step(R"("do": "tap", "node": "ModMenu/Group/MainBoard/Main/BtnPlay")") +
        Step(R"("do": "wait", "seconds": 1)") + F12() + Tap(60, 880) + Tap(95, 115) +
        Tap(245, 725) + Step(R"("do": "screenshot", "file": ")" + screenshot.string() + "\"") +
        F12() +
        Step(
            R"("do": "dump", "what": "node", "node": "ModMenu/Group/GameBoard/Top/Title/TxtTitle", "file": ")" +
            (folder / "title.json").string() + "\"") +
        R"({"do": "quit"}])";
    folder.Write("console.json", steps);
    std::vector<std::string> arguments{
        "--headless", "--data-dir", (folder / "data").string(),        "--lang",
        "en",         "--script",   (folder / "console.json").string()};
    if (debugTools) arguments.push_back("--debug-tools");
    const TestSupport::GameResult run = TestSupport::RunGame(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string tree = folder.Read("title.json");
    const auto at = tree.find("\"text\": \"");
    return at == std::string::npos ? "" : tree.substr(at + 9, tree.find('"', at + 9) - at - 9);
}

TEST(DebugToolsScenario, TheLevelToolJumpsToTheChosenLevelOnlyInARunWithTheTools) {
    const std::filesystem::path artifacts =
        std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(artifacts);
    const std::filesystem::path console = artifacts / "debug-console.png";
    std::filesystem::remove(console);

    TestSupport::TempFolder withTools;
    EXPECT_EQ(TitleAfterConsole(withTools, true, console), "Level 5");
    EXPECT_TRUE(std::filesystem::exists(console));

    TestSupport::TempFolder without;
    EXPECT_EQ(TitleAfterConsole(without, false, without / "game.png"), "Level 1");
}

}  // namespace
