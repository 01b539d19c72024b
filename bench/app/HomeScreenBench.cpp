// The game as it starts for a player, offscreen at 540 x 960 in the software renderer: from
// nothing to the home screen shown, painted and ready for a tap.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/launch/CommandLine.h"
#include "app/launch/Startup.h"
#include "bench/app/RunningGame.h"
#include "engine/resources/Resources.h"
#include "screens/home/MainBoard.h"

namespace {

constexpr int FRAME_LIMIT = 600;

App::Options Offscreen() {
    App::Options options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "ballsort-home-bench";
    return options;
}

struct HomeRun : Bench::RunningGame {
    using RunningGame::RunningGame;

    // Frames until the home screen is up and can take a tap, then one painted frame.
    int RunToHomeScreen() {
        int frames = 0;
        while (frames < FRAME_LIMIT && !HomeScreenReady()) {
            world.RunFrame(1.0 / 60);
            ++frames;
        }
        painter.Paint(world);
        return frames;
    }

    static bool HomeScreenReady() {
        const UI::MainBoard* board = UI::MainBoard::Ins();
        return board && board->GetNode()->ActiveInHierarchy();
    }
};

void BM_ColdStartToHomeScreen(benchmark::State& state) {
    const App::Options options = Offscreen();
    Bench::StartUp(options);
    int frames = 0;
    for (auto _ : state) {
        // Nothing decoded stays from the run before: every texture and template loads afresh.
        Engine::Resources::Shared().Clear();
        HomeRun game(options);
        frames = game.RunToHomeScreen();
        if (!HomeRun::HomeScreenReady()) state.SkipWithError("the home screen did not open");
    }
    state.counters["frames"] = frames;
    App::ShutDown();
}
BENCHMARK(BM_ColdStartToHomeScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
