// The whole program, as a player starts it: the built game run headless on 1, 2 or 3 cores
// (taskset), from the exec to the home screen up and ready for a tap, shared libraries, content
// and all. The game dumps its screen stacks after every frame (a script); the clock stops at the
// first dump that shows the home screen active. The limits are 200 ms on one core and 120 ms on
// three.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "tests/foundation/support/ChildProcess.h"

namespace {

const std::filesystem::path GAME = std::filesystem::path(BALLSORT_BINARY_DIR) / "app/ballsort";
const std::filesystem::path TASKSET = "/usr/bin/taskset";
constexpr std::string_view HOME = R"("name": "MainBoard",)";
constexpr int MOST_FRAMES = 60;

std::filesystem::path WriteScript(const std::filesystem::path& folder) {
    const std::filesystem::path script = folder / "home.json";
    std::ofstream out(script);
    out << "[";
    for (int frame = 0; frame < MOST_FRAMES; ++frame)
        out << (frame ? ", " : "")
            << R"({"do": "wait", "frames": 1}, {"do": "dump", "what": "screens"})";
    out << "]";
    return script;
}

// Reads the screens dump line by line: the home screen is up once its name is followed, on the
// same line or the next, by "active": true.
class HomeScreenWatch {
public:
    bool Active(const std::string& line) {
        const std::size_t at = line.find(HOME);
        const bool answersHome = afterHome_ || at != std::string::npos;
        const std::string rest = at == std::string::npos ? line : line.substr(at + HOME.size());
        afterHome_ = at != std::string::npos && Compact(rest).empty();
        return answersHome && Compact(rest).rfind(R"("active":true)", 0) == 0;
    }

private:
    static std::string Compact(const std::string& text) {
        std::string compact;
        for (char c : text) {
            if (c != ' ' && c != '\t') compact += c;
        }
        return compact;
    }

    bool afterHome_ = false;
};

// Milliseconds from the spawn to the home screen's line in the dump; negative when it never came.
double StartToHomeScreen(int cores, const std::filesystem::path& folder) {
    const std::filesystem::path data = folder / "data";
    std::filesystem::remove_all(data);
    const std::string script = WriteScript(folder).string();
    const std::string cpus = "0-" + std::to_string(cores - 1);
    const auto start = std::chrono::steady_clock::now();
    TestSupport::ChildProcess game(TASKSET, {"-c", cpus, GAME.string(), "--headless", "--data-dir",
                                             data.string(), "--script", script, "--frames", "600"});
    HomeScreenWatch watch;
    double elapsed = -1;
    game.ReadLines(std::chrono::seconds(30), [&](const std::string& line) {
        if (!watch.Active(line)) return true;
        elapsed =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        return false;
    });
    return elapsed;
}

void BM_GameProcessToHomeScreen(benchmark::State& state) {
    const int cores = static_cast<int>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ballsort-process-bench-" + std::to_string(cores));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        const double ms = StartToHomeScreen(cores, folder);
        if (ms < 0) {
            state.SkipWithError("the game showed no home screen");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
    if (cores == 1) state.counters["limit_ms"] = 200;
    if (cores >= 3) state.counters["limit_ms"] = 120;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameProcessToHomeScreen)
    ->ArgName("cores")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace
