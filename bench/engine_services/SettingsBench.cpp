// The stored settings are written to in the frame loop (a count-down stored every frame) and saved
// on every pause: both must stay cheap.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/settings/StoredSettings.h"

namespace {

// mkdtemp overwrites the X's in place, so the pattern must be a writable string, and afterwards it
// names the new folder. Each call makes a folder of its own, which the caller removes through the
// file's parent path.
std::filesystem::path ScratchFile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ballsort-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return std::filesystem::path(pattern) / "settings.txt";
}

// The index at the end keeps the keys distinct, so the store holds one setting per entry.
void FillSettings(Engine::StoredSettings& settings, int entries) {
    for (int i = 0; i < entries; ++i)
        settings.SetString("0123456789abcdef0123456789abcdef" + std::to_string(i),
                           "QmFzZTY0IHRleHQgb2YgYSBjaXBoZXI=");
}

void StoredFloatEachFrame(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::StoredSettings settings(ScratchFile());
    FillSettings(settings, 100);
    float seconds = 300;
    for (auto _ : state) {
        // The count is not reset and passes zero after about 18,750 turns (300 / 0.016).
        seconds -= 0.016f;
        settings.SetFloat("ShopADSecond", seconds);
    }
    std::filesystem::remove_all(settings.File().parent_path());
}
BENCHMARK(StoredFloatEachFrame);

void SaveOnPause(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::StoredSettings settings(ScratchFile());
    FillSettings(settings, static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        // Counting up first gives each save a number that differs from the one before it.
        settings.SetInt("GoldNum", ++round);
        settings.Save();
    }
    std::filesystem::remove_all(settings.File().parent_path());
}
BENCHMARK(SaveOnPause)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
