// The game run headless with remote-control navigation switched on through the desktop host's
// configuration: level 1 played with the arrows and Return alone, the win dialog answered by
// Return, Escape going back exactly once, the daily sign-in answered on the way; and with the
// shipped configuration the same keys do nothing of the kind. The screenshots of the pointer on the
// home screen and the level go to the build's artifacts folder.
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
using namespace TestSupport;

std::string Key(const std::string& key) { return PressAndRelease(key) + Wait(0.5); }
std::string DumpNode(const std::string& node, const std::filesystem::path& file) {
    return R"({"do": "dump", "what": "node", "node": ")" + node + R"(", "file": ")" +
           file.string() + R"("},)";
}
// The daily sign-in opens by itself on a fresh start.
std::string WaitForSignIn() {
    return R"({"do": "wait", "node": "ModMenu/Group/DailySignDialog", "seconds": 30},)" + Wait(1);
}
std::string DumpSave(const std::filesystem::path& file) {
    return R"({"do": "dump", "what": "save", "file": ")" + file.string() + R"("},)";
}

// The names of the screens of the top group of the launcher's stack.
std::string TopScreens(const std::string& dump) {
    const JRef<JObject> screens = JObject::Parse(dump);
    const JRef<JToken> pages = screens->Get("stacks.0.pages");
    if (!pages || pages->Count() == 0) return "";
    const JRef<JToken> groups = pages->Get(std::to_string(pages->Count() - 1) + ".groups");
    const JRef<JToken> top = groups->Get(std::to_string(groups->Count() - 1) + ".screens");
    std::string names;
    for (int i = 0; i < top->Count(); ++i)
        names += (names.empty() ? "" : " ") + top->Get(std::to_string(i) + ".name")->OptString();
    return names;
}

class KeyboardScenarioTest : public ::testing::Test {
protected:
    KeyboardScenarioTest() { std::filesystem::create_directories(artifacts); }

    void Play(const std::string& steps) const {
        folder.Write("keys.json", Script(steps));
        const GameResult result =
            RunGame({"--headless", "--data-dir", (folder / "data").string(), "--lang", "en",
                     "--seed", "5", "--script", (folder / "keys.json").string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }

    TempFolder folder;
    const std::filesystem::path artifacts =
        std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts" / "keyboard";
};

TEST_F(KeyboardScenarioTest, LevelOneAndItsWinDialogByKeysAlone) {
    folder.Write("data/desktop-host.json", R"({"Config": {"FocusNavigation": true}})");
    // The sign-in opens on its first button (video); Right and Return sign in and close it, and
    // the home screen's focus is back on Play. Level 1 is [1] and [1,1,1]: the focus starts on
    // the first bottle; Return lifts its ball, Right goes to the second bottle, Return drops the
    // ball there and the level is won.
    Play(WaitForSignIn() + Key("Right") + Key("Confirm") + Wait(1.5) +
         Screenshot(artifacts / "home.png") + DumpScreens(folder / "home.json") + Key("Confirm") +
         Wait(1) + DumpScreens(folder / "level.json") + Key("Confirm") + Key("Right") +
         Screenshot(artifacts / "level.png") + Key("Confirm") + Wait(2.5) +
         DumpScreens(folder / "won.json") + Key("Back") + DumpScreens(folder / "won-back.json") +
         Key("Confirm") + Wait(1.5) + DumpScreens(folder / "next.json") +
         DumpNode("ModMenu/Group/GameBoard/Top/Title/TxtTitle", folder / "title.json") +
         Key("Back") + Wait(0.5) + DumpScreens(folder / "paused.json") + Key("Back") + Wait(0.5) +
         DumpScreens(folder / "resumed.json") + DumpSave(folder / "save.json"));

    EXPECT_EQ(TopScreens(folder.Read("home.json")), "MainBoard");
    EXPECT_NE(folder.Read("level.json").find("\"GameBoard\""), std::string::npos);
    EXPECT_EQ(TopScreens(folder.Read("won.json")), "AlphaBGBlock GameWinDialog");
    EXPECT_EQ(TopScreens(folder.Read("won-back.json")), "AlphaBGBlock GameWinDialog")
        << "the win dialog keeps the back key";
    EXPECT_NE(folder.Read("title.json").find("Level 2"), std::string::npos);
    // One Escape pauses the level; the next one continues it, each exactly once.
    EXPECT_EQ(TopScreens(folder.Read("paused.json")), "AlphaBGBlock GamePauseDialog");
    EXPECT_EQ(TopScreens(folder.Read("resumed.json")).find("GamePauseDialog"), std::string::npos);
    EXPECT_NE(folder.Read("resumed.json").find("\"GameBoard\""), std::string::npos);
    const JRef<JObject> save = JObject::Parse(folder.Read("save.json"));
    EXPECT_EQ(save->Get("ModLevel.LevelInfo.1.Stars")->AsInt(), 3);
    for (const char* picture : {"home.png", "level.png"})
        EXPECT_GT(std::filesystem::file_size(artifacts / picture), 0u) << picture;
}

TEST_F(KeyboardScenarioTest, TheShippedConfigurationLeavesTheKeysToTheScreens) {
    Play(WaitForSignIn() + Key("Right") + Key("Confirm") + Wait(1) +
         DumpScreens(folder / "home.json") +
         DumpNode("ModMenu/FocusFinger/Pointer", folder / "pointer.json"));
    EXPECT_EQ(TopScreens(folder.Read("home.json")), "AlphaBGBlock DailySignDialog");
    EXPECT_NE(folder.Read("pointer.json").find("\"active\": false"), std::string::npos)
        << folder.Read("pointer.json");
}

}  // namespace
