// One frame of a level in progress, as the game runs it: the first scene started, the level
// screen open on a packaged level with its clock and hints running. Unpainted it is the headless
// cost; painted it adds the software renderer at 540 x 960. Beside the time, the system calls a
// frame makes on the game's thread: a frame that changes nothing on disk should make none.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/app/RunningGame.h"
#include "bench/app/SystemCallCount.h"
#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "screens/level/board/GameBoard.h"

namespace {

constexpr double SYSTEM_CALLS_GOAL = 0;

// Emptied once per process: the stored settings opened by the first run write there until exit.
App::Options Headless() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "ballsort-level-bench";
        std::filesystem::remove_all(path);
        return path;
    }();
    App::Options options;
    options.headless = true;
    options.dataDir = folder;
    return options;
}

// Level 12 open once the client has started, its clock and hints running.
struct RunningLevel : Bench::RunningGame {
    explicit RunningLevel(const App::Options& options) : RunningGame(options) {
        for (int frame = 0; frame < 120 && !GameClient::Client::IsInited(); ++frame)
            world.RunFrame(1.0 / 60);
        GameClient::LevelModule& levels = *GameClient::Client::Ins()->Level;
        levels.SetUnlockedLevel(12);
        levels.SetNowLevel(12);
        // The level itself, not the free extra-bottle offer that may open over its start.
        GameClient::Client::Ins()->Game->SetFreeCellNums(0);
        UI::GameBoard::Show();
        for (int frame = 0; frame < 30; ++frame) world.RunFrame(1.0 / 60);
    }
};

void BM_LevelFrame(benchmark::State& state) {
    const bool paint = state.range(0) != 0;
    const App::Options options = Headless();
    Bench::StartUp(options);
    App::InstallDesktopHost();
    {
        RunningLevel level(options);
        if (!UI::GameBoard::Ins()) state.SkipWithError("the level screen did not open");
        Bench::SystemCallCount calls;
        if (!calls.Available()) state.SetLabel("system calls not counted: " + calls.Why());
        for (auto _ : state) {
            level.world.RunFrame(1.0 / 60);
            if (paint) level.painter.Paint(level.world);
        }
        if (calls.Available()) {
            state.counters["syscalls/frame"] = benchmark::Counter(
                static_cast<double>(calls.Calls()), benchmark::Counter::kAvgIterations);
            state.counters["syscalls goal"] = SYSTEM_CALLS_GOAL;
        }
    }
    App::ShutDown();
}
BENCHMARK(BM_LevelFrame)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
