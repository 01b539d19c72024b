// The game-centre client's costs: appending journal records (each written to disk at once,
// a new file every fifty), and one frame of the client when nothing is due.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/application/Application.h"
#include "engine/core/World.h"
#include "engine/files/AppFolders.h"
#include "engine/settings/StoredSettings.h"
#include "foundation/time/WallClock.h"
#include "platform/gamecenter/GameCenterFiles.h"
#include "platform/gamecenter/Journal.h"
#include "platform/gamecenter/KGameCenter.h"
#include "platform/gamecenter/SessionRecords.h"

namespace {

using KPlugin::KGameCenter::KGameCenter;

struct FixedGameConfig final : KPlugin::KGameCenter::KGameConfig {
    std::string AppID() const override { return "ballsort-bench"; }
    std::string UDID() const override { return "device-1"; }
    std::string PkgType() const override { return "desktop"; }
    std::string PkgVersion() const override { return "12.0"; }
    KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> DeviceInfo() const override {
        return KPlugin::Data::Json::JObject::New();
    }
};

// A data folder of its own, removed afterwards.
class ScratchData {
public:
    ScratchData() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ballsort-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        Engine::StoredSettings::CloseShared();
        Engine::AppFolders::SetPersistentDataPath(path_);
    }
    ~ScratchData() {
        KGameCenter::Reset();
        Engine::StoredSettings::CloseShared();
        Engine::AppFolders::SetPersistentDataPath({});
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path path_;
};

// Each record is written to disk at once (the whole file, atomically), as the journal must
// survive a run that ends suddenly.
void BM_AppendJournalRecords(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ScratchData data;
        KPlugin::KGameCenter::Files::CreateFolders();
        KPlugin::KGameCenter::Journal journal;
        const std::int64_t now = KGameCenter::Now();
        journal.Load(now);
        state.ResumeTiming();
        for (int i = 0; i < records; ++i)
            journal.Add(KPlugin::KGameCenter::CloseRecord("e5c61acf322f3ac6fd928c80074f85d4", now),
                        now);
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_AppendJournalRecords)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One frame of a world without the client, to subtract from the next.
void BM_EmptyFrame(benchmark::State& state) {
    Engine::World world;
    for (auto _ : state) world.Step(1e-6f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000000);

// A million frames of a microsecond: the five-second session write is never due, so none may
// touch a file.
void BM_IdleFrame(benchmark::State& state) {
    ScratchData data;
    Engine::World world;
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    KGameCenter::Init(std::make_shared<FixedGameConfig>());
    world.Step(0.01f);  // the first frame writes the session
    KPlugin::KGameCenter::FlushSession();
    const std::filesystem::path session = KPlugin::KGameCenter::Files::SessionFile();
    const auto written = std::filesystem::last_write_time(session);
    for (auto _ : state) world.Step(1e-6f);
    if (std::filesystem::last_write_time(session) != written)
        state.SkipWithError("an idle frame wrote the session file");
    Engine::Application::Reset();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000000);

}  // namespace
