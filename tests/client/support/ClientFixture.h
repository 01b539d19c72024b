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
#include "platform/NativeModule.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"

namespace TestSupport {

// 2026-03-14 09:30:00 at UTC+8.
inline constexpr std::int64_t START_UNIX_SECONDS = 1773451800;

inline constexpr const char* SMALL_TABLES =
    R"({"Level": {"Columes": ["ID", "Name"], "Values": [[1, "first"], [2, "second"]]}})";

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
        client->Init([this](std::exception_ptr failure) {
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
    std::shared_ptr<KPlugin::Time::ManualWallClock> clock = std::make_shared<KPlugin::Time::ManualWallClock>(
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
