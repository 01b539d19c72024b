// The game in a window left idle, as a player leaves it: the built game on a virtual display
// (Xvfb, drawn by whatever renderer SDL picks there, software OpenGL on a machine without a
// graphics card), its processor share and memory measured from outside once it has settled. On
// the home screen the ball over the play button moves for ever; the level list holds still.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "bench/app/GameProcess.h"

namespace {

using std::chrono::seconds;

constexpr const char* XVFB = "/usr/bin/Xvfb";
constexpr double RESIDENT_LIMIT_MB = 120;
// A screen nobody touches should cost next to nothing.
constexpr double IDLE_CORES_GOAL = 0.1;
constexpr seconds SETTLE{6};
constexpr seconds MEASURED{5};

// A display of its own for the run, gone with it.
class VirtualDisplay {
public:
    VirtualDisplay() : number_(100 + getpid() % 800), server_(Start(number_)) {
        const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(number_);
        for (int tries = 0; tries < 100 && !std::filesystem::exists(socket); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ready_ = std::filesystem::exists(socket);
    }

    bool Ready() const { return ready_; }
    std::string Variable() const { return "DISPLAY=:" + std::to_string(number_); }

private:
    static Bench::GameProcess Start(int number) {
        return Bench::GameProcess(XVFB, {":" + std::to_string(number), "-screen", "0",
                                         "1280x1024x24", "-nolisten", "tcp"});
    }

    int number_;
    Bench::GameProcess server_;
    bool ready_ = false;
};

void BM_IdleScreenInAWindow(benchmark::State& state) {
    const bool levelList = state.range(0) != 0;
    if (!std::filesystem::exists(XVFB)) {
        state.SkipWithError("no Xvfb here (Debian package xvfb)");
        return;
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / "ballsort-window-bench";
    double cores = 0, resident = 0, peak = 0;
    const std::filesystem::path script = data.string() + "-list.json";
    std::ofstream(script) << R"([{"do": "wait", "seconds": 1},)"
                          << R"({"do": "tap", "node": "ModMenu/Group/MainBoard/Main/BtnLevels"}])";
    std::vector<std::string> arguments{"--data-dir", data.string()};
    if (levelList) arguments.insert(arguments.end(), {"--script", script.string()});
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const VirtualDisplay display;
        if (!display.Ready()) {
            state.SkipWithError("the virtual display did not start");
            break;
        }
        Bench::GameProcess game(std::filesystem::path(BALLSORT_BINARY_DIR) / "app" / "ballsort",
                                arguments, {display.Variable()});
        std::this_thread::sleep_for(SETTLE);
        const Bench::ProcessUse before = game.Use();
        std::this_thread::sleep_for(MEASURED);
        const Bench::ProcessUse after = game.Use();
        cores = (after.cpuSeconds - before.cpuSeconds) / static_cast<double>(MEASURED.count());
        resident = after.residentMb;
        peak = after.peakMb;
        game.Stop();
    }
    state.counters["idle cores"] = cores;
    state.counters["cores goal"] = IDLE_CORES_GOAL;
    state.counters["RSS MB"] = resident;
    state.counters["peak RSS MB"] = peak;
    state.counters["RSS limit MB"] = RESIDENT_LIMIT_MB;
}
BENCHMARK(BM_IdleScreenInAWindow)
    ->ArgName("levelList")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
