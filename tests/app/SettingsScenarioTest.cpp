// A player opens the settings from the home screen, turns the sound off and closes them, by taps
// on the built executable, headless; the next run starts with the sound still off, and the back
// key closes the dialog there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "foundation/json/Json.h"
#include "tests/app/support/GameProcess.h"
#include "tests/app/support/ScenarioScript.h"
#include "tests/foundation/support/TempFolder.h"

namespace {

using namespace KPlugin::Data::Json;

// The home screen's way into the settings: its drawer, then the settings button in it.
constexpr const char* OPEN_DRAWER = "ModMenu/Group/MainBoard/Main/Top/BtnOthers";
constexpr const char* OPEN_SETTINGS = "ModMenu/Group/MainBoard/Main/Top/Drawer/Others/BtnSetting";
constexpr const char* DIALOG = "ModMenu/Group/SettingDialog/Content";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsScenarioTest : public ::testing::Test {
protected:
    TestSupport::GameResult Play(const std::string& steps) {
        data.Write("script.json", "[" + steps + R"({"do": "quit"}])");
        return TestSupport::RunGame({"--headless", "--data-dir", (data / "data").string(), "--lang",
                                     "en", "--script", (data / "script.json").string()});
    }
    std::string Dump(const char* what, const std::string& file, const std::string& node = "") {
        return R"({"do": "dump", "what": ")" + std::string(what) + R"(", )" +
               (node.empty() ? "" : R"("node": ")" + node + R"(", )") + R"("file": ")" +
               (data / file).string() + R"("},)";
    }
    static std::string Tap(const std::string& node) {
        return R"({"do": "tap", "node": ")" + node + R"("},)";
    }
    static std::string Wait(double seconds) {
        return R"({"do": "wait", "seconds": )" + std::to_string(seconds) + "},";
    }
    // The active group of the launcher's stack, by its screens' names.
    std::string TopGroup(const std::string& file) {
        const JRef<JObject> dump = JObject::Parse(ReadFile(data / file));
        const JRef<JToken> pages = dump->Get("stacks.0.pages");
        const JRef<JToken> groups = pages->Get(std::to_string(pages->Count() - 1) + ".groups");
        const JRef<JToken> top = groups->Get(std::to_string(groups->Count() - 1));
        std::string names = top->Get("state")->AsString() + ":";
        for (int i = 0; i < top->Get("screens")->Count(); ++i)
            names += " " + top->Get("screens." + std::to_string(i) + ".name")->AsString();
        return names;
    }
    // Whether a node of a dumped tree is shown, by its path below the dumped node.
    bool ShownIn(const std::string& file, const std::string& path) {
        JRef<JToken> node = JObject::Parse(ReadFile(data / file));
        std::stringstream parts(path);
        for (std::string name; std::getline(parts, name, '/');) {
            const JRef<JToken> children = node->Get("children");
            JRef<JToken> found;
            for (int i = 0; children && i < children->Count() && !found; ++i)
                if (children->Get(std::to_string(i) + ".name")->AsString() == name)
                    found = children->Get(std::to_string(i));
            if (!found) throw std::runtime_error("no \"" + path + "\" in " + file);
            node = found;
        }
        return node->Get("active")->AsBool();
    }

    TestSupport::TempFolder data;
};

TEST_F(SettingsScenarioTest, ClosedByTapOrBackKeyAndTheSoundStaysOffForTheNextRun) {
    const std::filesystem::path artifacts =
        std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(artifacts);
    const std::filesystem::path shot = artifacts / "settings-dialog.png";
    std::filesystem::remove(shot);

    const TestSupport::GameResult first =
        Play(TestSupport::CloseSignIn() + Wait(1.5) + Tap(OPEN_DRAWER) + Wait(0.6) +
             Tap(OPEN_SETTINGS) + Wait(0.6) + Dump("screens", "open.json") +
             R"({"do": "screenshot", "file": ")" + shot.string() + R"("},)" +
             Tap(std::string(DIALOG) + "/BtnMusic") + Dump("node", "switched.json", DIALOG) +
             Tap(std::string(DIALOG) + "/BtnClose") + Wait(0.2) + Dump("screens", "closed.json"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(TopGroup("open.json"), "active: AlphaBGBlock SettingDialog");
    const JRef<JObject> open = JObject::Parse(ReadFile(data / "open.json"));
    EXPECT_EQ(open->Get("stacks.0.pages.0.groups.0.state")->AsString(), "overlaid");
    EXPECT_EQ(open->Get("stacks.0.pages.0.groups.0.screens.0.name")->AsString(), "MainBoard");
    EXPECT_FALSE(ShownIn("switched.json", "BtnMusic/On")) << "the sound was switched off";
    EXPECT_TRUE(ShownIn("switched.json", "BtnMusic/Off"));
    EXPECT_EQ(TopGroup("closed.json"), "active: MainBoard");
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;

    // The back key (Escape on the desktop) closes the dialog; at home it leaves the game running,
    // as only an Android host quits on it.
    const std::string back = R"({"do": "press", "key": "Back"}, {"do": "wait", "frames": 1},
        {"do": "release", "key": "Back"}, {"do": "wait", "frames": 2},)";
    const TestSupport::GameResult second =
        Play(TestSupport::CloseSignIn() + Wait(1.5) + Tap(OPEN_DRAWER) + Wait(0.6) +
             Tap(OPEN_SETTINGS) + Wait(0.6) + Dump("node", "again.json", DIALOG) + back +
             Dump("screens", "back.json") + back + Dump("screens", "home.json"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_FALSE(ShownIn("again.json", "BtnMusic/On")) << "the stored volumes came back";
    EXPECT_TRUE(ShownIn("again.json", "BtnMusic/Off"));
    EXPECT_EQ(TopGroup("back.json"), "active: MainBoard");
    EXPECT_EQ(TopGroup("home.json"), "active: MainBoard");
}

}  // namespace
