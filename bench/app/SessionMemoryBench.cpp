// The most memory the game holds through a player's session, offscreen at 540 x 960 in the
// software renderer: the home screen, the level list, a level with the extra-bottle offer before
// it, the pause dialog, the level list from the level, back to the home screen, the settings
// dialog, closed with the back key. Each run is the built game in a fresh process. A window paints
// every frame but a headless run paints only for a screenshot, so the session takes one on every
// screen it stops at: what exists only once drawn (atlas pages, text textures, the software
// renderer's scaled copies) is counted as a player's window would hold it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildPaths.h"
#include "bench/app/GameProcess.h"
#include "tests/app/support/ScenarioScript.h"

namespace {

using TestSupport::PressAndRelease;
using TestSupport::Screenshot;
using TestSupport::Tap;
using TestSupport::Wait;

constexpr double PEAK_LIMIT_MB = 64;

const std::string HOME = "ModMenu/Group/MainBoard/Main/";
const std::string LEVEL = "ModMenu/Group/GameBoard/";
const std::string LIST = "ModMenu/Group/LevelBoard/";
const std::string PAUSE = "ModMenu/Group/GamePauseDialog/Panel/";

std::string Session(const std::filesystem::path& screen) {
    // Waits, then paints what is shown.
    const auto look = [&screen](double seconds) { return Wait(seconds) + Screenshot(screen); };
    return TestSupport::Script(
        look(1) + Tap(HOME + "BtnLevels") + look(1) + Tap(LIST + "BtnBack") + look(1) +
        Tap(HOME + "BtnPlay") + look(1.5) + Tap("ModMenu/Group/AddBottleDialog/Content/BtnPlay") +
        look(1) + Tap(LEVEL + "Top/BtnPause") + look(1) + Tap(PAUSE + "BtnContinue") + look(1) +
        Tap(LEVEL + "Top/BtnLevel") + look(1) + Tap(LIST + "BtnBack") + look(1) +
        Tap(LEVEL + "Top/BtnPause") + look(1) + Tap(PAUSE + "BtnHome") + look(1.5) +
        Tap(HOME + "Top/BtnOthers") + look(1) + PressAndRelease("Back") + look(1));
}

void BM_SessionPeakMemory(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ballsort-session-bench";
    const std::filesystem::path script = folder / "session.json";
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        // A player who has reached level 21: two rows of bottles, the offer before play.
        std::ofstream(folder / "data" / "SaveData") << R"({"ModLevel": {"UnlockMaxLevel": 21}})";
        std::ofstream(script) << Session(folder / "screen.png");
        state.ResumeTiming();
        Bench::GameProcess game(
            std::filesystem::path(BALLSORT_BINARY_DIR) / "app" / "ballsort",
            {"--headless", "--data-dir", (folder / "data").string(), "--script", script.string()});
        double peak = 0;
        if (game.Wait(peak) != 0) {
            state.SkipWithError("the session script failed: run it with the game to see why");
            break;
        }
        worst = std::max(worst, peak);
    }
    state.counters["peak RSS MB"] = worst;
    state.counters["limit MB"] = PEAK_LIMIT_MB;
}
BENCHMARK(BM_SessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
