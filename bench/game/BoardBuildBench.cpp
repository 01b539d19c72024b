// Building a board of 17 bottles from its table row and laying it out, in a running client on the
// packaged content, once the templates are cached: with the pools' instances reused, as every
// level after the first is built, and with instances made anew from the cached templates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BuildPaths.h"
#include "client/Client.h"
#include "client/modules/LevelModule.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AppFolders.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/SpriteLookup.h"
#include "foundation/save/CacheFile.h"
#include "foundation/tables/JsonLiteDB.h"
#include "game/GameTypes.h"
#include "game/manager/GameManager.h"
#include "game/pools/BallManager.h"
#include "game/pools/BottleManager.h"
#include "game/pools/EffectManager.h"
#include "host/DesktopHost.h"
#include "net/resources/UResources.h"
#include "platform/ClientModules.h"
#include "platform/NativeModule.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"

namespace {

using KPlugin::Data::JsonLiteDB::JsonLiteDB;

// Eight colours in eight bottles and nine empty ones.
constexpr const char* LEVEL_TABLE =
    R"({"Level": {"Columes": ["ID", "Level", "BottleCount", "Row", "Column", "LevelInfo"],
  "Values": [[1, 1, 17, 3, 6, "[[1,2,3,4],[5,6,7,8],[2,1,4,3],[6,5,8,7],[3,4,1,2],[7,8,5,6],[4,3,2,1],[8,7,6,5]]"]]}})";

// A started client and a level scene with the board manager, its pools and a board root.
class LevelScene {
public:
    LevelScene() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::AppFolders::SetContentPath(std::filesystem::path(BALLSORT_BINARY_DIR) / "content");
        CacheFile::SetRootDir(data.Folder().Path());
        GameClient::NativeModule::SetHost(std::make_shared<Host::DesktopHost>());
        Engine::SpriteLookup::SetResolver([](std::string_view name) {
            auto atlas = KPlugin::Update::UResources::Load<Engine::Atlas>("UI");
            return atlas ? atlas->GetSprite(name) : nullptr;
        });
        Game::RegisterGameTypes();
        world = std::make_unique<Engine::World>();
        client = GameClient::Client::Create();
        client->Init(GameClient::AddClientModules);
        while (!client->Inited) world->Step(1.0f / 60);
        Engine::Node* scene = Engine::Node::Create("Level");
        manager = scene->AddComponent<Game::GameManager>();
        scene->AddComponent<Game::BallManager>();
        scene->AddComponent<Game::BottleManager>();
        scene->AddComponent<Game::EffectManager>();
        root = Engine::Node::Create("transMain", scene);
        for (int row = 1; row <= 3; ++row) Engine::Node::Create("Row" + std::to_string(row), root);
        table.Load(LEVEL_TABLE);
    }
    ~LevelScene() {
        world.reset();
        Engine::SpriteLookup::SetResolver(nullptr);
        GameClient::NativeModule::SetHost(nullptr);
        CacheFile::SetRootDir({});
        Engine::AppFolders::SetContentPath({});
        Engine::Log::SetConsoleEnabled(true);
    }

    // The level read from its row, then the board built and laid out.
    void Build() {
        JsonLiteDB::TableReader row = table["Level"]->GetReader();
        row.Read();
        client->Level->dicLevelDatas[1] =
            std::make_shared<Game::LevelData>(Game::LevelData::FromRow(row));
        client->Level->SetNowLevel(1);
        manager->Init(*root, false, true);
    }

    // Every parked instance destroyed, so the next build makes its own from the cached templates.
    void DropParkedInstances() {
        manager->RestartGame();
        Game::BallManager::Ins()->GetPool()->Clean(true);
        Game::BottleManager::Ins()->GetPool()->Clean(true);
        world->Step(1.0f / 60);
    }

    TestSupport::ScopedDataFolder data;
    std::unique_ptr<Engine::World> world;
    GameClient::Client* client = nullptr;
    Game::GameManager* manager = nullptr;
    Engine::Node* root = nullptr;
    JsonLiteDB table;
};

void BM_BuildSeventeenBottlesFromPool(benchmark::State& state) {
    LevelScene scene;
    scene.Build();  // templates loaded and instances made once
    for (auto _ : state) {
        scene.Build();
        benchmark::DoNotOptimize(scene.manager->bottlesList.data());
    }
    state.counters["bottles"] = static_cast<double>(scene.manager->bottlesList.size());
}
BENCHMARK(BM_BuildSeventeenBottlesFromPool)->Unit(benchmark::kMicrosecond);

void BM_BuildSeventeenBottlesFromTemplates(benchmark::State& state) {
    LevelScene scene;
    scene.Build();
    for (auto _ : state) {
        state.PauseTiming();
        scene.DropParkedInstances();
        state.ResumeTiming();
        scene.Build();
        benchmark::DoNotOptimize(scene.manager->bottlesList.data());
    }
}
BENCHMARK(BM_BuildSeventeenBottlesFromTemplates)->Unit(benchmark::kMicrosecond);

}  // namespace
