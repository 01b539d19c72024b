// One frame of a level in progress, as the game runs it: the first scene started, the level
// screen open on a packaged level with its clock and hints running. Unpainted it is the headless
// cost; painted it adds the software renderer at 540 x 960.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/app/RunningGame.h"
#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "screens/level/board/GameBoard.h"

namespace {

App::Options Headless() {
    App::Options options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "ballsort-level-bench";
    std::filesystem::remove_all(*options.dataDir);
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
        for (auto _ : state) {
            level.world.RunFrame(1.0 / 60);
            if (paint) level.painter.Paint(level.world);
        }
    }
    App::ShutDown();
}
BENCHMARK(BM_LevelFrame)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
