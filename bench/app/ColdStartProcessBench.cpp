// The whole program, as a player starts it: the built game run headless on 1, 2 or 3 cores
// (taskset), from the exec to the home screen up and ready for a tap, shared libraries, content
// and all. The game dumps its screen stacks after every frame (a script); the clock stops at the
// first dump that shows the home screen active. The limits are 200 ms on one core and 120 ms on
// three.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildPaths.h"

extern char** environ;

namespace {

const std::filesystem::path GAME = std::filesystem::path(BALLSORT_BINARY_DIR) / "app/ballsort";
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

// The dump so far lists the home screen, and as active.
bool HomeScreenActive(const std::string& dump) {
    for (std::size_t at = dump.find(HOME); at != std::string::npos; at = dump.find(HOME, at + 1)) {
        std::string next;
        for (char c : dump.substr(at + HOME.size(), 40)) {
            if (c != ' ' && c != '\t' && c != '\n') next += c;
        }
        if (next.rfind(R"("active":true)", 0) == 0) return true;
    }
    return false;
}

// Milliseconds from the spawn to the home screen's line in the dump; negative when it never came.
double StartToHomeScreen(int cores, const std::filesystem::path& folder) {
    const std::filesystem::path data = folder / "data";
    std::filesystem::remove_all(data);
    const std::string script = WriteScript(folder).string();
    const std::string cpus = "0-" + std::to_string(cores - 1);
    std::vector<std::string> arguments{"taskset",    "-c",         cpus,          GAME.string(),
                                       "--headless", "--data-dir", data.string(), "--script",
                                       script,       "--frames",   "600"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "taskset", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double elapsed = -1;
    std::string seen;
    char buffer[4096];
    for (ssize_t got; spawned == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<std::size_t>(got));
        if (HomeScreenActive(seen)) {
            elapsed =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            break;
        }
    }
    close(out[0]);
    if (spawned == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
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
