// The game killed with SIGKILL at many moments while a player earns coins, plays and wins, and
// started again on the same data folder each time: every file there still loads, and nothing the
// player earned more than a second before the kill is missing.
//
// The run shows what it has earned as it goes (the home screen's coin counter and the win
// dialog's chest bar, dumped to standard output); a value shown at a moment more than a second
// before the kill must be on disk after it. BALLSORT_KILLS sets how many kills (10 by default;
// scripts/crash-soak.sh runs 1,000).
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "BuildPaths.h"
#include "engine/settings/SettingsFile.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/Json.h"
#include "tests/app/support/GameProcess.h"
#include "tests/app/support/ScenarioScript.h"
#include "tests/foundation/support/TempFolder.h"

namespace {

using namespace KPlugin::Data::Json;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using TestSupport::Move;
using TestSupport::Tap;
using TestSupport::Wait;

const std::string HOME = "ModMenu/Group/MainBoard/Main/";
const std::string WIN = "ModMenu/Group/GameWinDialog/Panel/";
// Both levels are this one, so the same moves win whichever level a run starts on.
const char* LEVEL = R"("[[1],[1,1,1,2],[2,2,2]]")";

std::string Show(const std::string& node) {
    return R"({"do": "dump", "what": "node", "node": ")" + node + R"("},)";
}
// Win, take the video's coins, go home, wait out the video's cool-down, play again; a run goes
// on far longer than any kill waits.
std::string EarningScript() {
    std::string steps = Wait(0.5) + Tap(HOME + "BtnPlay") + Wait(1);
    for (int round = 0; round < 60; ++round)
        steps += Move(2, 3) + Move(1, 2) + Wait(2.5) + Show(WIN + "Bar/Percent") +
                 Tap(WIN + "BtnADS") + Wait(1.5) + Tap(WIN + "BtnHome") + Wait(1) +
                 Show(HOME + "Top/Coin/Counter/CoinDiamond/Coin/txtCoin") + Wait(121) +
                 Tap(HOME + "BtnPlay") + Wait(1);
    return "[" + steps + R"({"do": "quit"}])";
}

// The packaged content with a table of two levels, both `LEVEL`: the last level is played again
// and again, and neither has an offer before play.
void MakeContent(const TestSupport::TempFolder& temp) {
    const std::filesystem::path packaged = std::filesystem::path(BALLSORT_BINARY_DIR) / "content";
    const std::filesystem::path folder = temp / "content";
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(packaged))
        if (entry.path().filename() != "Data.json")
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    JRef<JObject> tables = JObject::Parse(KPlugin::Files::ReadFileText(packaged / "Data.json"));
    tables->Set("Level", JObject::Parse(std::string(R"({"Columes": ["ID", "Level", "BottleCount",
        "Row", "Column", "LevelInfo"], "Values": [[1, 1, 3, 1, 3, )") +
                                        LEVEL + "], [2, 2, 3, 1, 3, " + LEVEL + "]]}"));
    temp.Write("content/Data.json", tables->ToString());
}

// What a run showed, and when the test read it.
struct Shown {
    Clock::time_point at;
    int coins = -1;
    int chest = -1;
};

// The most a run had shown by `until`.
Shown ShownBy(const std::vector<Shown>& shown, Clock::time_point until) {
    Shown most;
    for (const Shown& s : shown) {
        if (s.at > until) continue;
        most.coins = std::max(most.coins, s.coins);
        most.chest = std::max(most.chest, s.chest);
    }
    return most;
}

bool IsTemporary(const std::string& name) {
    static const std::regex pattern(R"(\..+\.[A-Za-z0-9]{6})");
    return std::regex_match(name, pattern);
}

// Checks that every file of the data folder loads; returns the settings and the save document.
std::pair<Engine::SettingsEntries, JRef<JObject>> LoadDataFolder(
    const std::filesystem::path& data) {
    Engine::SettingsEntries settings;
    JRef<JObject> save = JObject::New();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".damaged"), std::string::npos) << "the game damaged " << name;
        if (!entry.is_regular_file() || IsTemporary(name)) continue;
        const std::string text = KPlugin::Files::ReadFileText(entry.path());
        if (name == "settings.txt") {
            Engine::ParsedSettings parsed = Engine::ParseSettingsFile(text);
            EXPECT_EQ(parsed.problem, "") << text;
            settings = std::move(parsed.entries);
        } else if (name == "SaveData") {
            const JRef<JToken> parsed = JToken::Parse(text);
            EXPECT_TRUE(parsed->IsObject()) << text;
            if (!parsed->IsObject()) continue;
            save = parsed->AsObject();
            for (const std::string& key : save->Keys())
                EXPECT_TRUE((*save)[key]->IsObject()) << key << " in " << text;
        }
    }
    return {settings, save};
}

int SettingOf(const Engine::SettingsEntries& settings, const std::string& key) {
    const auto found = settings.find(key);
    return found == settings.end() ? -1 : std::stoi(found->second);
}

int KillsWanted() {
    const char* wanted = std::getenv("BALLSORT_KILLS");
    return wanted ? std::max(1, std::atoi(wanted)) : 10;
}

TEST(KilledGame, LosesNothingEarnedASecondBeforeTheKillAndEveryFileStillLoads) {
    TestSupport::TempFolder folder;
    MakeContent(folder);
    folder.Write("earn.json", EarningScript());
    folder.Write("quit.json", R"([{"do": "wait", "seconds": 0.5}, {"do": "quit"}])");
    const auto arguments = [&folder](const char* script) {
        return std::vector<std::string>{"--headless",
                                        "--data-dir",
                                        (folder / "data").string(),
                                        "--content-dir",
                                        (folder / "content").string(),
                                        "--lang",
                                        "en",
                                        "--seed",
                                        "5",
                                        "--script",
                                        (folder / script).string()};
    };
    const std::regex coinsLine(R"re(^\s*"text": "(\d+)",?\s*$)re");
    const std::regex chestLine(R"re(^\s*"text": "(\d+)%",?\s*$)re");

    const int kills = KillsWanted();
    std::mt19937 random(20261230);
    Shown earned;  // the most ever shown, over every run
    int earnings = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1) + " of " + std::to_string(kills));
        // Spread over start-up, the first win and the rounds after it.
        const milliseconds delay(static_cast<int>(
            3000.0 * (kill % 10 + std::uniform_real_distribution<>(0, 1)(random)) / 10));
        TestSupport::GameProcess game(arguments("earn.json"));
        std::vector<Shown> shown;
        std::optional<Clock::time_point> started;
        const auto note = [&](const std::string& line) {
            const Clock::time_point now = Clock::now();
            std::smatch match;
            if (std::regex_match(line, match, coinsLine))
                shown.push_back({now, std::stoi(match[1]), -1});
            else if (std::regex_match(line, match, chestLine))
                shown.push_back({now, -1, std::stoi(match[1])});
            else if (line.find("[客户端]初始化完成") != std::string::npos)
                started = now;
            return true;
        };
        game.ReadLines(std::chrono::seconds(30), [&](const std::string& line) {
            note(line);
            return !started;
        });
        if (started) game.ReadLines(delay, note);
        ASSERT_TRUE(started) << "the game did not start";
        game.SendSignal(SIGKILL);
        const Clock::time_point killed = Clock::now();
        const TestSupport::GameResult result = game.Wait(std::chrono::seconds(10));
        ASSERT_EQ(result.signal, SIGKILL) << "the run ended before the kill: " << result.err;

        const Shown due = ShownBy(shown, killed - std::chrono::seconds(1));
        earned.coins = std::max(earned.coins, due.coins);
        earned.chest = std::max(earned.chest, due.chest);
        earnings += static_cast<int>(shown.size());
        const auto [settings, save] = LoadDataFolder(folder / "data");
        EXPECT_GE(SettingOf(settings, "GoldNum"), earned.coins) << "coins were lost";
        EXPECT_GE(SettingOf(settings, "ProgressBarNum"), earned.chest) << "chest progress was lost";
        if (earned.chest >= 0) {
            // A chest bar is shown only on the win dialog: a level was won by then.
            EXPECT_GE(save->Get("ModLevel.UnlockMaxLevel")->OptInt(0), 2) << "a win was lost";
            EXPECT_EQ(save->Get("ModLevel.LevelInfo.1.Stars")->OptInt(-1), 3);
        }
    }
    EXPECT_GT(earnings, 0) << "no run lived long enough to earn anything";

    // A last run ends normally: it clears what the kills left and damages nothing.
    const TestSupport::GameResult last = TestSupport::RunGame(arguments("quit.json"));
    EXPECT_EQ(last.exitCode, 0) << last.err;
    EXPECT_EQ(last.out.find("set it aside"), std::string::npos) << last.out;
    EXPECT_EQ(last.err.find("set it aside"), std::string::npos) << last.err;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "data"))
        EXPECT_FALSE(IsTemporary(entry.path().filename().string())) << entry.path();
    LoadDataFolder(folder / "data");
}

}  // namespace
