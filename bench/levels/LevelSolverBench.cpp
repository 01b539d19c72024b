// How fast the exact solver proves the packaged levels: the target is under 50 ms a level on
// average, so that checking the whole table stays a matter of seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "BuildPaths.h"
#include "tools/levels/LevelRecord.h"
#include "tools/levels/LevelTable.h"
#include "tools/levels/Solver.h"

namespace {

using namespace LevelTools;

const std::vector<Board>& PackagedBoards() {
    static const std::vector<Board> boards = [] {
        std::vector<Board> result;
        for (const LevelRecord& record : ReadLevelTableFile(
                 std::filesystem::path(BALLSORT_SOURCE_DIR) / "content/data/Level.json")) {
            result.push_back(BoardOf(record));
        }
        return result;
    }();
    return boards;
}

void SolveAll(benchmark::State& state, std::size_t first, std::size_t last) {
    const std::vector<Board>& boards = PackagedBoards();
    last = std::min(last, boards.size());
    for (auto _ : state) {
        for (std::size_t i = first; i < last; ++i) benchmark::DoNotOptimize(Solve(boards[i]).moves);
    }
    // Seconds per level, next to the time for the whole range.
    state.counters["per_level"] = benchmark::Counter(
        static_cast<double>(last - first),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SolveWholeTable(benchmark::State& state) { SolveAll(state, 0, PackagedBoards().size()); }
BENCHMARK(BM_SolveWholeTable)->Unit(benchmark::kMillisecond);

// One hundred levels at a time, counted from 0: where in the curve the solver spends its time.
void BM_SolveHundred(benchmark::State& state) {
    const auto first = static_cast<std::size_t>(state.range(0)) * 100;
    SolveAll(state, first, first + 100);
}
BENCHMARK(BM_SolveHundred)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace
