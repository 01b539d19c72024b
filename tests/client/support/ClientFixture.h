#pragma once
// A running game for one test, headless: a world the test steps frame by frame, a fresh data
// folder (settings, save file), a content folder with a small table database, a wall clock
// standing at a fixed local time, a seeded random source and the desktop host on the bridge.
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "client/Client.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/save/CacheFile.h"
#include "foundation/time/FixedOffsetZone.h"
#include "foundation/time/WallClock.h"
#include "host/DesktopHost.h"
#include "platform/ClientModules.h"
#include "platform/NativeModule.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"

namespace TestSupport {

// 2026-03-14 09:30:00 at UTC+8.
inline constexpr std::int64_t START_UNIX_SECONDS = 1773451800;

// Every table the modules read, with as few rows as they accept.
inline constexpr const char* SMALL_TABLES = R"({
    "Level": {"Columes": ["ID", "Level", "BottleCount", "Row", "Column", "LevelInfo"],
              "Values": [[1, 1, 2, 1, 2, "[[1],[1,1,1]]"], [2, 2, 3, 1, 3, "[[1],[1,1,1,2],[2,2,2]]"]]},
    "Sign_ID": {"Columes": ["ID", "Day", "Coin"],
                "Values": [[1, 1, 50], [2, 2, 80], [3, 3, 100], [4, 4, 120], [5, 5, 150], [6, 6, 200], [7, 7, 500]]},
    "Wheel_ID": {"Columes": ["ID", "Type", "Count", "Power"],
                 "Values": [[1, 0, 30, 30], [2, 1, 2, 20], [3, 0, 60, 20], [4, 2, 1, 15], [5, 0, 150, 5], [6, 3, 1, 10]]},
    "BallStyle_ID": {"Columes": ["ID", "Name", "Price"], "Values": [[1, "Classic", 0], [2, "Candy", 300], [3, "Fruit", 500]]},
    "BuretStyle_ID": {"Columes": ["ID", "Name", "Price"], "Values": [[1, "Glass", 0], [2, "Potion", 300]]},
    "WallPaperStyle_ID": {"Columes": ["ID", "Name", "Price", "IsVip"],
                          "Values": [[1, "Meadow", 0, false], [2, "Ocean", 200, false], [3, "Aurora", 2000, true]]}
})";

class ClientFixture : public ::testing::Test {
protected:
    ClientFixture() {
        CacheFile::SetRootDir(data.Folder().Path());
        CacheFile::SetErrorSink([](std::string_view message) { Engine::Log::Error(message); });
        content.Write("Data.json", SMALL_TABLES);
        Engine::Random::Seed(7);
        GameClient::NativeModule::SetHost(host);
    }
    ~ClientFixture() override {
        world.reset();
        GameClient::NativeModule::SetHost(nullptr);
        CacheFile::SetRootDir({});
        CacheFile::SetErrorSink(nullptr);
    }

    void Step(int frames = 1, float seconds = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) world->Step(seconds);
    }

    // Creates the client and calls Init; start-up runs in the frames that follow.
    GameClient::Client* CreateClient() {
        GameClient::Client* client = GameClient::Client::Create();
        client->Init(GameClient::AddClientModules, [this](std::exception_ptr failure) {
            ++startups;
            startupFailure = failure;
        });
        return client;
    }

    // Creates the client and steps until it is initialised (a few frames at most).
    GameClient::Client* StartClient() {
        GameClient::Client* client = CreateClient();
        for (int i = 0; i < 10 && !client->Inited; ++i) Step();
        EXPECT_TRUE(client->Inited) << "start-up did not finish";
        return client;
    }

    // A later run of the game: a new world, nothing kept in memory but the disk and the host.
    void Relaunch() {
        world.reset();
        ScopedDataFolder::ReopenSettings();
        world = std::make_unique<Engine::World>();
        startups = 0;
        startupFailure = nullptr;
    }

    ScopedDataFolder data;
    ScopedContentFolder content;
    std::shared_ptr<KPlugin::Time::ManualWallClock> clock =
        std::make_shared<KPlugin::Time::ManualWallClock>(
            KPlugin::Time::UtcMilliseconds(std::chrono::seconds(START_UNIX_SECONDS)),
            std::make_shared<KPlugin::Time::FixedOffsetZone>(std::chrono::hours(8)));
    KPlugin::Time::ScopedWallClock clockInstalled{clock};
    std::shared_ptr<Host::DesktopHost> host = std::make_shared<Host::DesktopHost>();
    Engine::LogRecorder log;
    int startups = 0;
    std::exception_ptr startupFailure;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
};

}  // namespace TestSupport
