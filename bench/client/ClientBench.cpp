// Start-up of the client against the packaged content (the table database parsed, every module
// started, the host's answer awaited), and one trigger of a busy game event.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BuildPaths.h"
#include "client/Client.h"
#include "client/EventModule.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AppFolders.h"
#include "foundation/save/CacheFile.h"
#include "foundation/security/KeyAssetResolver.h"
#include "host/DesktopHost.h"
#include "platform/ClientModules.h"
#include "platform/NativeModule.h"
#include "tests/foundation/support/TempFolder.h"

namespace {

using namespace GameClient;

void BM_ClientStartUp(benchmark::State& state) {
    const std::filesystem::path content = std::filesystem::path(BALLSORT_BINARY_DIR) / "content";
    TestSupport::TempFolder data;
    Engine::Log::SetConsoleEnabled(false);
    Engine::AppFolders::SetContentPath(content);
    Engine::AppFolders::SetPersistentDataPath(data.Path());
    CacheFile::SetRootDir(data.Path());
    KPlugin::Security::KeyAssetResolver::Install(
        std::make_shared<KPlugin::Security::FolderKeyAssetResolver>(content / "keys"));
    NativeModule::SetHost(std::make_shared<Host::DesktopHost>());
    for (auto _ : state) {
        Engine::World world;
        Client* client = Client::Create();
        client->Init(AddClientModules);
        while (!client->Inited) world.Step(1.0f / 60);
        benchmark::DoNotOptimize(client->Config.VersionCode);
    }
    NativeModule::SetHost(nullptr);
    CacheFile::SetRootDir({});
    Engine::AppFolders::SetPersistentDataPath({});
    Engine::AppFolders::SetContentPath({});
    Engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_ClientStartUp)->Unit(benchmark::kMicrosecond);

// The coin balance event with as many listeners as a busy home screen gives it.
void BM_TriggerWithTwentyListeners(benchmark::State& state) {
    EventModule bus;
    ClientEvent coins;
    int calls = 0;
    for (int i = 0; i < 20; ++i)
        bus.Register(coins, [&calls](const ClientEvent&, const EventArgs&) { ++calls; });
    const EventArgs none;
    for (auto _ : state) bus.Trigger(coins, none);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TriggerWithTwentyListeners);

}  // namespace
