#pragma once
// The game-centre client for one test against the real local service: a world with the engine's
// services hooked in (so requests run), a fresh data folder, a wall clock the test moves, a
// seeded random source, and gamecentre-service on a free loopback port with its own folder.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/application/Application.h"
#include "engine/application/ServiceHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/Json.h"
#include "foundation/time/WallClock.h"
#include "platform/gamecenter/GameCenterFiles.h"
#include "platform/gamecenter/KGameCenter.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/service/support/ServiceProcess.h"

namespace TestSupport {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;
using KPlugin::KGameCenter::KGameCenter;
namespace GameCenterFiles = KPlugin::KGameCenter::Files;

// 2026-03-14 01:30:00 UTC.
inline constexpr std::int64_t GAME_CENTER_START = 1773451800;

struct FixedGameConfig final : KPlugin::KGameCenter::KGameConfig {
    std::string appId = "ballsort-test";
    std::string AppID() const override { return appId; }
    std::string UDID() const override { return "device-1"; }
    std::string PkgType() const override { return "desktop"; }
    std::string PkgVersion() const override { return "12.0"; }
    JRef<JObject> DeviceInfo() const override { return JObject::Parse(R"({"os":"Linux"})"); }
};

class GameCenterFixture : public ::testing::Test {
protected:
    explicit GameCenterFixture(std::vector<std::string> serviceOptions = {})
        : service(serviceFolder.Path(), serviceOptions) {
        Engine::Random::Seed(7);
        KGameCenter::Reset();
        KGameCenter::SetBaseURL(service.Url());
    }
    ~GameCenterFixture() override {
        KGameCenter::Reset();
        KGameCenter::SetBaseURL({});
        hooks.reset();
        world.reset();
        Engine::Application::Reset();
    }

    std::int64_t Now() const { return clock->UnixSeconds(); }
    void Advance(std::int64_t seconds) { clock->Set(clock->Now() + std::chrono::seconds(seconds)); }

    void Start() { KGameCenter::Init(config); }

    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) world->Step(seconds);
    }

    // Short frames until the condition holds; false after ten seconds of wall time.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world->Step(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // One upload attempt: the wall clock past the five-second spacing, a frame that reaches the
    // one-second check, and the answer waited for.
    void UploadOnce() {
        Advance(KGameCenter::LOG_SEND_INTERVAL + 1);
        world->Step(1.0f);
        ASSERT_TRUE(KGameCenter::IsSendingLog()) << "no upload started";
        ASSERT_TRUE(StepUntil([] { return !KGameCenter::IsSendingLog(); })) << "no answer";
    }

    static JRef<JArray> ReadArray(const std::filesystem::path& file) {
        return JArray::OptParse(KPlugin::Files::ReadFileText(file));
    }
    static std::vector<std::string> Types(const JArray& records) {
        std::vector<std::string> types;
        for (int i = 0; i < records.Count(); ++i) types.push_back(records[i]["type"]->OptString());
        return types;
    }
    // The "logs" of every upload the service received, oldest first.
    std::vector<JRef<JArray>> UploadedBatches() const {
        std::vector<JRef<JArray>> batches;
        std::ifstream in(serviceFolder / "calls.jsonl");
        for (std::string line; std::getline(in, line);)
            if (JRef<JArray> logs = JToken::Parse(line)["P"]["logs"]->GetArray())
                batches.push_back(logs);
        return batches;
    }

    ScopedDataFolder data;
    TempFolder serviceFolder;
    ServiceProcess service;
    std::shared_ptr<KPlugin::Time::ManualWallClock> clock =
        std::make_shared<KPlugin::Time::ManualWallClock>(
            KPlugin::Time::UtcMilliseconds(std::chrono::seconds(GAME_CENTER_START)));
    KPlugin::Time::ScopedWallClock clockInstalled{clock};
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    std::unique_ptr<Engine::ServiceHooks> hooks = std::make_unique<Engine::ServiceHooks>(*world);
    std::shared_ptr<FixedGameConfig> config = std::make_shared<FixedGameConfig>();
    Engine::LogRecorder log;
};

}  // namespace TestSupport
