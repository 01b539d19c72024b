// The showcase the game opens, driven through the built executable as a player would drive it.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Image.h"
#include "engine/sdl/PngFile.h"
#include "foundation/json/Json.h"
#include "tests/app/support/GameProcess.h"
#include "tests/foundation/support/TempFolder.h"

namespace {

using namespace KPlugin::Data::Json;
using TestSupport::GameResult;

// Nodes are named by their path from the scene's root, parts joined by slashes. The same string
// serves in tap and dump steps, so renaming a node in the showcase means changing it here too.
constexpr const char* BUTTON = "Showcase/Panel/TapButton";
constexpr const char* MUSIC = "Showcase/Panel/Settings/Music";
constexpr const char* VOLUME = "Showcase/Panel/Settings/Volume";
constexpr const char* VOLUME_VALUE = "Showcase/Panel/Settings/VolumeValue";

// GoogleTest builds a new fixture for each test, so each one starts with its own folder and finds
// no save data from another.
class ShowcaseTest : public ::testing::Test {
protected:
    // Writes the script beside the data folder, then runs the game and hands back its exit code
    // and output. The seed is fixed so that runs repeat alike. A script has to end with a quit
    // step, because reaching its end does not stop the game.
    GameResult Play(const std::string& script) {
        folder.Write("script.json", script);
        return TestSupport::RunGame({"--headless", "--showcase", "--data-dir",
                                     (folder / "data").string(), "--seed", "1", "--script",
                                     (folder / "script.json").string()});
    }
    // The path is pasted into the script's JSON text without escaping, so it must hold no quotes
    // or backslashes.
    std::string At(const std::string& name) const { return (folder / name).string(); }

    TestSupport::TempFolder folder;
};

// The first Text found in a dumped subtree.
std::string TextOf(const JRef<JObject>& node) {
    const JRef<JArray> components = node->Get("components")->OptArray();
    for (int i = 0; i < components->Count(); ++i) {
        // The node's own Text comes before its children. Its text is returned even when empty, and
        // the children are then not searched.
        if ((*components)[i]->Get("type")->OptString() == "Text")
            return (*components)[i]->Get("fields.text")->OptString();
    }
    const JRef<JArray> children = node->Get("children")->OptArray();
    for (int i = 0; i < children->Count(); ++i) {
        // Depth first, in child order. An empty result moves on to the next child, so a blank
        // label does not hide a later one that has words.
        if (std::string text = TextOf((*children)[i]->AsObject()); !text.empty()) return text;
    }
    return {};
}

// A field of the dumped node's component of that type.
JRef<JToken> FieldOf(const JRef<JObject>& node, const std::string& type, const std::string& field) {
    const JRef<JArray> components = node->Get("components")->OptArray();
    for (int i = 0; i < components->Count(); ++i) {
        if ((*components)[i]->Get("type")->OptString() == type)
            return (*components)[i]->Get("fields." + field);
    }
    // A missing component gives a JNone token that carries the wanted name, such as "Toggle.isOn",
    // so a caller can go straight on to OptBool or OptDouble with a default.
    return JNone::New(type + "." + field);
}

TEST_F(ShowcaseTest, TappingTheButtonChangesItsLabel) {
    // The button is dumped on both sides of the tap, with a frame between the tap and the second
    // dump for the game to act on it.
    const GameResult result = Play(std::string(R"([
        {"do": "wait", "frames": 2},
        {"do": "dump", "what": "node", "node": ")") +
                                   BUTTON + R"(", "file": ")" + At("before.json") + R"("},
        {"do": "tap", "node": ")" + BUTTON +
                                   R"("},
        {"do": "wait", "frames": 1},
        {"do": "dump", "what": "node", "node": ")" +
                                   BUTTON + R"(", "file": ")" + At("after.json") + R"("},
        {"do": "quit"}])");
    // An ASSERT, since the lines below read files that a failed run may not have written.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(TextOf(JObject::Parse(folder.Read("before.json"))), "Tap me");
    EXPECT_EQ(TextOf(JObject::Parse(folder.Read("after.json"))), "Tapped ×1");
}

TEST_F(ShowcaseTest, TapsFlipTheMusicToggleAndSetTheVolume) {
    // The volume track spans x 217-423 at 540 x 960 (inside its 2-pixel rim), at y 641: a quarter
    // of the way along is 25.
    const auto dump = [&](const char* node, const std::string& file) {
        // Builds one dump step without a comma after it; the script text around each call supplies
        // the separators.
        return std::string(R"({"do": "dump", "what": "node", "node": ")") + node +
               R"(", "file": ")" + At(file) + R"("})";
    };
    const GameResult result =
        Play(R"([
        {"do": "wait", "frames": 2},
        )" + dump(MUSIC, "music0.json") +
             "," + dump(VOLUME, "volume0.json") + "," + dump(VOLUME_VALUE, "value0.json") + R"(,
        {"do": "tap", "node": ")" +
             MUSIC + R"("},
        {"do": "tap", "point": [268, 641]},
        {"do": "wait", "frames": 1},
        )" + dump(MUSIC, "music1.json") +
             "," + dump(VOLUME, "volume1.json") + "," + dump(VOLUME_VALUE, "value1.json") + R"(,
        {"do": "tap", "node": ")" +
             MUSIC + R"("},
        {"do": "wait", "frames": 1},
        )" + dump(MUSIC, "music2.json") +
             R"(,
        {"do": "quit"}])");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto musicOn = [&](const std::string& file) {
        // A missing toggle reads as off. That alone would satisfy the check on music1, but the
        // checks on music0 and music2 want it on and would fail.
        return FieldOf(JObject::Parse(folder.Read(file)), "Toggle", "isOn")->OptBool(false);
    };
    const auto volume = [&](const std::string& file) {
        // The default of -1 matches neither expected volume, so a missing slider cannot pass.
        return FieldOf(JObject::Parse(folder.Read(file)), "Slider", "value")->OptDouble(-1);
    };
    EXPECT_TRUE(musicOn("music0.json"));
    EXPECT_FALSE(musicOn("music1.json"));
    EXPECT_TRUE(musicOn("music2.json"));
    EXPECT_EQ(volume("volume0.json"), 70);
    EXPECT_EQ(TextOf(JObject::Parse(folder.Read("value0.json"))), "70");
    // The tap at x 268 is 51 pixels into a track of 206, which is 24.8 in a hundred; the slider is
    // expected to hold the whole number 25.
    EXPECT_EQ(volume("volume1.json"), 25);
    EXPECT_EQ(TextOf(JObject::Parse(folder.Read("value1.json"))), "25");
}

// Looks at every second pixel of every second row, a quarter of the picture: 270 x 480 samples at
// 540 x 960. Alpha plays no part.
std::size_t DistinctColours(const Engine::Image& image) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.Height(); y += 2) {
        for (int x = 0; x < image.Width(); x += 2) {
            const Engine::Color32 c = image.At(x, y);
            // Packs the three channels into one number, so that colours are equal only when all
            // three match: red 1, green 2, blue 3 gives 65536 + 512 + 3 = 66051.
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    }
    return colours.size();
}

// Pixels that differ between the pictures inside a rectangle.
int ChangedPixels(const Engine::Image& a, const Engine::Image& b, int left, int top, int width,
                  int height) {
    int changed = 0;
    // The right and bottom edges are left out of the count. The rectangle must lie inside both
    // pictures, as nothing here clips it.
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) changed += a.At(x, y) == b.At(x, y) ? 0 : 1;
    }
    return changed;
}

TEST_F(ShowcaseTest, ScreenshotsShowTheSceneAndTheTappedButton) {
    // A tap on the button's pixels (at 540 x 960 it spans x 130-410, y 520-595).
    const GameResult result = Play(R"([
        {"do": "wait", "frames": 2},
        {"do": "screenshot", "file": ")" +
                                   At("before.png") + R"("},
        {"do": "tap", "point": [270, 557]},
        {"do": "wait", "frames": 1},
        {"do": "screenshot", "file": ")" +
                                   At("after.png") + R"("},
        {"do": "quit"}])");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Engine::Image before = Engine::LoadPng(folder / "before.png");
    const Engine::Image after = Engine::LoadPng(folder / "after.png");
    // The run asks for no window size, so this is the default one. The rectangles compared below
    // are given in its pixels.
    ASSERT_EQ(before.Width(), 540);
    ASSERT_EQ(before.Height(), 960);
    EXPECT_GT(DistinctColours(before), 500u)
        << "wallpaper, panel, text and sprites, not a blank frame";
    // The rectangle is the button drawn in by 5 pixels on each side. More than half of its 17550
    // pixels, 8775, must differ, which a new label on an unchanged face would hardly reach.
    EXPECT_GT(ChangedPixels(before, after, 135, 525, 270, 65), 270 * 65 / 2)
        << "the button's face and label changed";
    // The top 200 rows may differ in fewer than 2160 of their 108000 pixels, or 2 in 100, which
    // leaves room for small movement.
    EXPECT_LT(ChangedPixels(before, after, 0, 0, 540, 200), 540 * 200 / 50)
        << "the title stayed as it was";
}

}  // namespace
