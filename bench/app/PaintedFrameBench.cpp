// A painted frame of each kind of screen in the software renderer at 540 x 960, once the screen
// has settled: the home screen, a level, the level list, and dialogs over a level. The budget is
// 3 ms a frame on every one of them; each result reports it beside its time, and the system calls
// a frame makes beside their goal of none.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/app/RunningLevel.h"
#include "bench/app/SystemCallCount.h"
#include "screens/home/MainBoard.h"
#include "screens/home/ModMenu.h"
#include "screens/level/LevelBoard.h"
#include "screens/level/dialogs/GamePauseDialog.h"
#include "screens/level/dialogs/GameWinDialog.h"

namespace {

constexpr double BUDGET_MS = 3;
constexpr int SETTLING_FRAMES = 90;

void PaintSettled(benchmark::State& state, const char* name, const std::function<bool()>& open) {
    const App::Options options =
        Bench::FreshHeadless("ballsort-painted-bench-" + std::string(name));
    Bench::StartUp(options);
    App::InstallDesktopHost();
    {
        Bench::RunningLevel game(options);
        if (!open()) state.SkipWithError("the screen did not open");
        const auto frame = [&] {
            game.world.RunFrame(1.0 / 60);
            game.painter.Paint(game.world);
        };
        for (int settling = 0; settling < SETTLING_FRAMES; ++settling) frame();
        Bench::RunCountedFrames(state, frame);
    }
    App::ShutDown();
    state.counters["budget_ms"] = BUDGET_MS;
}

void BM_PaintedHome(benchmark::State& state) {
    PaintSettled(state, __func__, [] {
        UI::ModMenu::Ins()->Back(false);
        return UI::MainBoard::Ins() != nullptr;
    });
}
void BM_PaintedLevel(benchmark::State& state) {
    PaintSettled(state, __func__, [] { return UI::GameBoard::Ins() != nullptr; });
}
void BM_PaintedLevelList(benchmark::State& state) {
    PaintSettled(state, __func__,
                 [] { return UI::LevelBoard::Show(*UI::ModMenu::Ins()) != nullptr; });
}
void BM_PaintedPauseOverLevel(benchmark::State& state) {
    PaintSettled(state, __func__, [] {
        UI::GamePauseDialog::Show();
        return true;
    });
}
void BM_PaintedWinOverLevel(benchmark::State& state) {
    PaintSettled(state, __func__, [] {
        UI::GameWinDialog::Show();
        return true;
    });
}
BENCHMARK(BM_PaintedHome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintedLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintedLevelList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintedPauseOverLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintedWinOverLevel)->Unit(benchmark::kMillisecond);

}  // namespace
