// The executable opens the launcher's scene and reaches the first screen, headless, with a fresh
// data folder: the home screen, with the first day's sign-in over it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "foundation/json/Json.h"
#include "tests/app/support/GameProcess.h"
#include "tests/foundation/support/TempFolder.h"

namespace {

using namespace KPlugin::Data::Json;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FirstScene, TheLauncherStartsTheClientAndOpensTheHomeScreen) {
    TestSupport::TempFolder data;
    const std::filesystem::path screens = data / "screens.json";
    const std::filesystem::path menu = data / "menu.json";
    // The sound, the fader and the busy indicator are looked up as single instances from any
    // screen, so the first scene has to bring them along.
    const struct {
        const char* node;
        std::vector<const char*> components;
    } services[] = {
        {"AudioManager", {"AudioManager", "AudioSource", "AudioPlayer", "MusicVol", "SfxVol"}},
        {"ModFade", {"Canvas", "CanvasGroup", "Black"}},
        {"ModWait", {"Canvas", "CanvasGroup", "WaitTip"}},
    };
    std::string dumps;
    for (const auto& service : services)
        dumps += R"({"do": "dump", "what": "node", "node": ")" + std::string(service.node) +
                 R"(", "file": ")" + (data / (std::string(service.node) + ".json")).string() +
                 R"("},)";
    data.Write("script.json", R"([{"do": "wait", "seconds": 1},
        {"do": "dump", "what": "screens", "file": ")" +
                                  screens.string() + R"("},
        {"do": "dump", "what": "node", "node": "ModMenu", "file": ")" +
                                  menu.string() + R"("},)" + dumps + R"({"do": "quit"}])");
    const TestSupport::GameResult result =
        TestSupport::RunGame({"--headless", "--data-dir", (data / "data").string(), "--lang", "en",
                              "--script", (data / "script.json").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string log = result.out + result.err;
    const std::string roots = ReadFile(screens);
    for (const char* root : {"ModMenu", "ModTip", "Utility", "Client"})
        EXPECT_NE(roots.find(root), std::string::npos) << root << " missing from\n" << roots;
    // The home screen on the launcher's stack with the first day's sign-in over it, and nothing
    // on the tips' stack.
    const JRef<JObject> dumped = JObject::Parse(roots);
    EXPECT_EQ(dumped->Get("stacks.0.stack")->AsString(), "ModMenu") << roots;
    EXPECT_EQ(dumped->Get("stacks.0.pages")->Count(), 1) << roots;
    EXPECT_EQ(dumped->Get("stacks.0.pages.0.groups")->Count(), 2) << roots;
    EXPECT_EQ(dumped->Get("stacks.0.pages.0.groups.0.state")->AsString(), "overlaid") << roots;
    EXPECT_EQ(dumped->Get("stacks.0.pages.0.groups.0.screens.0.name")->AsString(), "MainBoard")
        << roots;
    EXPECT_EQ(dumped->Get("stacks.0.pages.0.groups.1.screens.1.name")->AsString(),
              "DailySignDialog")
        << roots;
    EXPECT_EQ(dumped->Get("stacks.1.stack")->AsString(), "ModTip") << roots;
    EXPECT_EQ(dumped->Get("stacks.1.pages")->Count(), 0) << roots;
    const std::string stack = ReadFile(menu);
    // The home screen, in the language asked for.
    for (const char* part : {"\"MainBoard\"", "\"Play\"", "\"Levels\""})
        EXPECT_NE(stack.find(part), std::string::npos) << part << " missing from\n" << stack;
    for (const auto& service : services) {
        const std::string tree = ReadFile(data / (std::string(service.node) + ".json"));
        for (const char* part : service.components)
            EXPECT_NE(tree.find(std::string("\"") + part + "\""), std::string::npos)
                << part << " missing from " << service.node << "\n"
                << tree;
    }
    EXPECT_EQ(log.find("start-up reported"), std::string::npos) << log;
}

}  // namespace
