// The built game run headless against the built gamecentre-service with the update check
// switched on, as a test configuration of the desktop build switches it on: it finds a patch,
// downloads and verifies it and restarts into the patched content. As shipped it sends no check.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "tests/app/support/GameProcess.h"
#include "tests/app/support/ScenarioScript.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/service/support/ServiceProcess.h"

namespace {

constexpr const char* PATCHED_FILE = "en_!_UIPrefabText";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t LinesWith(const std::filesystem::path& file, const std::string& part) {
    std::ifstream in(file);
    std::size_t count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(part) != std::string::npos;
    return count;
}

class ContentPatchRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The packaged English screen texts with the play button's caption changed.
        std::string texts =
            ReadFile(std::filesystem::path(BALLSORT_BINARY_DIR) / "content/en/UIPrefabText.json");
        const std::string play = R"("MainBoard_Main_Btn_Play_Text": "Play")";
        const std::size_t at = texts.find(play);
        ASSERT_NE(at, std::string::npos);
        texts.replace(at, play.size(), R"("MainBoard_Main_Btn_Play_Text": "Play Patched")");
        serviceData.Write(std::string("patches/") + PATCHED_FILE, texts);
        serviceData.Write("patches/patches.json",
                          std::string(R"({"PatchVersion": 1, "Info": "new texts", "Patches": {")") +
                              PATCHED_FILE + R"(": {"Version": 1}}})");
    }

    // Runs the game five minutes of game time and returns the launcher's subtree as dumped at the
    // end. A headless run plays its frames as fast as it can, while the service answers in real
    // time, so the run is long enough in frames for a heavily loaded machine's check, download,
    // re-check and restart (half a minute of frames was not, with a dozen builds beside it).
    std::string Play(bool contentUpdates) {
        game.Write("data/desktop-host.json", R"({"gameCentre": ")" + service.Url() +
                                                 R"(", "contentUpdates": )" +
                                                 (contentUpdates ? "true" : "false") + "}");
        const std::filesystem::path menu = game / "menu.json";
        game.Write(
            "script.json",
            TestSupport::Script(TestSupport::Wait(300) +
                                R"({"do": "dump", "what": "node", "node": "ModMenu", "file": ")" +
                                menu.string() + R"("},)"));
        const TestSupport::GameResult result =
            TestSupport::RunGame({"--headless", "--data-dir", (game / "data").string(), "--lang",
                                  "en", "--script", (game / "script.json").string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        log = result.out + result.err;
        return ReadFile(menu);
    }
    std::size_t Checks() const { return LinesWith(serviceData / "calls.jsonl", "patchVersion"); }

    TestSupport::TempFolder serviceData;
    TestSupport::ServiceProcess service{serviceData.Path()};
    TestSupport::TempFolder game;
    std::string log;
};

TEST_F(ContentPatchRunTest, SwitchedOnTheGameDownloadsThePatchAndRestartsIntoIt) {
    const std::string menu = Play(true);
    EXPECT_NE(menu.find("\"Play Patched\""), std::string::npos) << menu << log;
    EXPECT_EQ(ReadFile(game / "data/Update" / PATCHED_FILE),
              ReadFile(serviceData / "patches" / PATCHED_FILE));
    EXPECT_EQ(LinesWith(serviceData / "downloads.txt", PATCHED_FILE), 1u);
    // The check that found it and the one after the download; the restarted launcher does not
    // check again within three hours.
    EXPECT_EQ(Checks(), 2u) << log;
    EXPECT_NE(log.find("Find patch: new texts"), std::string::npos) << log;
}

TEST_F(ContentPatchRunTest, AsShippedNoCheckIsSent) {
    const std::string menu = Play(false);
    EXPECT_NE(menu.find("\"Play\""), std::string::npos) << menu;
    EXPECT_EQ(menu.find("Play Patched"), std::string::npos);
    EXPECT_EQ(Checks(), 0u);
    EXPECT_FALSE(std::filesystem::exists(serviceData / "downloads.txt"));
}

}  // namespace
