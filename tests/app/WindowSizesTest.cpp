// The game in windows of six shapes, from a tall phone to a landscape monitor: the sign-in, the
// home screen, the lucky wheel, the level select, the win dialog, a level with two rows of bottles
// and the pause dialog each keep every button the player can press inside the window and clear of
// every other button. The screenshots go to the build's artifacts folder, so people can look at
// each shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "foundation/json/Json.h"
#include "tests/app/support/GameProcess.h"
#include "tests/app/support/ScenarioScript.h"
#include "tests/foundation/support/TempFolder.h"

namespace {

using namespace KPlugin::Data::Json;
using namespace TestSupport;

struct WindowSize {
    int width;
    int height;
};

std::string Name(const WindowSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

struct Button {
    std::string node;
    int x, y, width, height;
};

// The buttons of the group on top of the launcher's stack, the one the player is using.
std::vector<Button> TopButtons(const std::string& dump, std::string& screens) {
    const JRef<JObject> stacks = JObject::Parse(dump);
    const JRef<JToken> pages = stacks->Get("stacks.0.pages");
    const JRef<JToken> groups = pages->Get(std::to_string(pages->Count() - 1) + ".groups");
    const JRef<JToken> top = groups->Get(std::to_string(groups->Count() - 1) + ".screens");
    std::vector<Button> buttons;
    for (int s = 0; s < top->Count(); ++s) {
        const JRef<JToken> screen = top->Get(std::to_string(s));
        screens += (s ? " " : "") + screen->Get("name")->AsString();
        const JRef<JToken> list = screen->Get("buttons");
        for (int b = 0; list && list->IsArray() && b < list->Count(); ++b) {
            const JRef<JToken> entry = list->Get(std::to_string(b));
            const auto at = [&](int i) { return entry->Get("rect." + std::to_string(i))->AsInt(); };
            buttons.push_back({entry->Get("node")->AsString(), at(0), at(1), at(2), at(3)});
        }
    }
    return buttons;
}

// A control inside another (the "+" on the coin counter) is one compound control: the inner one
// takes the taps that land on it. Only separate controls must keep apart.
bool Nested(const Button& a, const Button& b) {
    return b.node.starts_with(a.node + "/") || a.node.starts_with(b.node + "/");
}

bool Overlap(const Button& a, const Button& b) {
    return !Nested(a, b) && std::max(a.x, b.x) < std::min(a.x + a.width, b.x + b.width) &&
           std::max(a.y, b.y) < std::min(a.y + a.height, b.y + b.height);
}

class WindowSizesTest : public ::testing::TestWithParam<WindowSize> {
protected:
    WindowSizesTest() { std::filesystem::create_directories(artifacts); }

    void Play(const std::string& name, const std::string& steps) {
        folder.Write(name, Script(steps));
        const GameResult result = RunGame({"--headless", "--window", Name(GetParam()), "--data-dir",
                                           (folder / "data").string(), "--lang", "en", "--seed",
                                           "5", "--script", (folder / name).string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    // A screenshot kept among the artifacts and a screen dump beside the script.
    std::string Look(const std::string& what) {
        const std::filesystem::path picture = artifacts / (what + "-" + Name(GetParam()) + ".png");
        std::filesystem::remove(picture);
        pictures.push_back(picture);
        return Screenshot(picture) + DumpScreens(folder / (what + ".json"));
    }
    // Every button of the top screens lies inside the window, and no two overlap.
    void ExpectButtonsFit(const std::string& what, const std::string& screens) {
        std::string shown;
        const std::vector<Button> buttons = TopButtons(folder.Read(what + ".json"), shown);
        EXPECT_NE(shown.find(screens), std::string::npos) << what << " shows " << shown;
        EXPECT_FALSE(buttons.empty()) << what;
        const WindowSize window = GetParam();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Button& a = buttons[i];
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= window.width &&
                        a.y + a.height <= window.height)
                << what << ": " << a.node << " at " << a.x << "," << a.y << " size " << a.width
                << "x" << a.height << " leaves the window";
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(Overlap(a, buttons[j]))
                    << what << ": " << a.node << " overlaps " << buttons[j].node;
        }
    }

    const std::filesystem::path artifacts =
        std::filesystem::path(BALLSORT_BINARY_DIR) / "artifacts" / "window-sizes";
    TempFolder folder;
    std::vector<std::filesystem::path> pictures;
};

const std::string HOME = "ModMenu/Group/MainBoard/Main/";
const std::string SIGN = "ModMenu/Group/DailySignDialog/Panel/";
const std::string WHEEL = "ModMenu/Group/LuckyTurnDialog/Panel/";
const std::string LEVEL = "ModMenu/Group/GameBoard/";
const std::string LEVEL_ONE = LEVEL + "Board/transMain/Row1/";

TEST_P(WindowSizesTest, EveryScreenKeepsItsButtonsInsideTheWindowAndApart) {
    // A new player: the sign-in that opens by itself, the home screen, the lucky wheel, the skin
    // shop, the level select, then the first level won by its one move.
    Play("first.json",
         Wait(2) + Look("sign-in") + Tap(SIGN + "BtnClose") + Wait(0.5) + Look("home") +
             Tap(HOME + "Left/BtnTurn") + Wait(1) + Look("wheel") + Tap(WHEEL + "BtnClose") +
             Wait(0.5) + Tap(HOME + "Right/BtnMarket") + Wait(1) + Look("skin-shop") +
             Tap("ModMenu/Group/ShopDialog/Top/BtnBack") + Wait(1) + Tap(HOME + "BtnLevels") +
             Wait(1) + Look("level-select") + Tap("ModMenu/Group/LevelBoard/BtnBack") + Wait(1) +
             Tap(HOME + "BtnPlay") + Wait(1) + Tap(LEVEL_ONE + "Bottle_1") + Wait(0.5) +
             Tap(LEVEL_ONE + "Bottle_2") + Wait(3) + Look("win-dialog"));
    // A player who has reached level 21, the first with two rows of bottles, where the extra
    // bottle is offered before play starts.
    folder.Write("data/SaveData", R"({"ModLevel": {"UnlockMaxLevel": 21}})");
    Play("second.json", Wait(1) + Tap(HOME + "BtnPlay") + Wait(1.5) + Look("offer") +
                            Tap("ModMenu/Group/AddBottleDialog/Content/BtnPlay") + Wait(1) +
                            Look("two-rows") + Tap(LEVEL + "Top/BtnPause") + Wait(1) +
                            Look("pause-dialog"));

    ExpectButtonsFit("sign-in", "DailySignDialog");
    ExpectButtonsFit("home", "MainBoard");
    ExpectButtonsFit("skin-shop", "ShopDialog");
    ExpectButtonsFit("wheel", "LuckyTurnDialog");
    ExpectButtonsFit("level-select", "LevelBoard");
    ExpectButtonsFit("win-dialog", "GameWinDialog");
    ExpectButtonsFit("offer", "AddBottleDialog");
    ExpectButtonsFit("two-rows", "GameBoard");
    ExpectButtonsFit("pause-dialog", "GamePauseDialog");
    for (const auto& picture : pictures) EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowSizesTest,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{720, 1280},
                                           WindowSize{1080, 2400}, WindowSize{960, 540},
                                           WindowSize{1280, 720}, WindowSize{768, 1024}),
                         [](const auto& shape) { return Name(shape.param); });

}  // namespace
