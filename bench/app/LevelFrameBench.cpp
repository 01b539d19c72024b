// One frame of a level in progress, as the game runs it: the first scene started, the level
// screen open on a packaged level with its clock and hints running. Unpainted it is the headless
// cost; painted it adds the software renderer at 540 x 960. Beside the time, the system calls a
// frame makes on the game's thread: a frame that changes nothing on disk should make none.
#include <benchmark/benchmark.h>

#include "bench/app/RunningLevel.h"
#include "bench/app/SystemCallCount.h"

namespace {

// Five seconds of the level before the frames are counted, so the renderer's caches hold what its
// frames draw and what they drew a moment ago has begun to make room for what comes next.
constexpr int SETTLING_FRAMES = 300;

void BM_LevelFrame(benchmark::State& state) {
    const bool paint = state.range(0) != 0;
    const App::Options options = Bench::FreshHeadless("ballsort-level-bench");
    Bench::StartUp(options);
    App::InstallDesktopHost();
    {
        Bench::RunningLevel level(options);
        if (!UI::GameBoard::Ins()) state.SkipWithError("the level screen did not open");
        const auto frame = [&] {
            level.world.RunFrame(1.0 / 60);
            if (paint) level.painter.Paint(level.world);
        };
        for (int settling = 0; settling < SETTLING_FRAMES; ++settling) frame();
        Bench::RunCountedFrames(state, frame);
    }
    App::ShutDown();
}
BENCHMARK(BM_LevelFrame)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
