#pragma once
// The running game as the first scene has it: the engine's services on the frame loop, the
// utility behaviour, then the client with all its modules started on the small table database of
// ClientFixture, the desktop host on the bridge and the wall clock at 2026-03-14 09:30 at UTC+8.
// Tests step frames and move the clock.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/Utility.h"
#include "client/modules/GameModule.h"
#include "engine/application/ServiceHooks.h"
#include "engine/core/Node.h"
#include "engine/core/SafeCall.h"
#include "foundation/json/JObject.h"
#include "tests/client/support/ClientFixture.h"

namespace TestSupport {

class ModulesFixture : public ClientFixture {
protected:
    static constexpr std::int64_t START_UNIX_SECONDS = TestSupport::START_UNIX_SECONDS;

    ModulesFixture() { CreateUtility(); }

    // A later run: the world, the utility behaviour and the client are new; disk and host stay.
    void RelaunchGame() {
        hooks.reset();
        Relaunch();
        hooks.emplace(*world);
        CreateUtility();
    }

    GameClient::Client* StartGame() {
        client = StartClient();
        return client;
    }

    // Advances the wall clock, then runs a little over a second of frames so the one-second
    // checks see the new time.
    void Wait(std::chrono::seconds by) {
        clock->Advance(by);
        Step(11, 0.1f);
    }

    // The local stamp of 2026-03-14 plus `days`, at hour:minute:second, at UTC+8.
    static std::int64_t At(int days, int hour, int minute = 0, int second = 0) {
        return START_UNIX_SECONDS - (9 * 3600 + 30 * 60) + days * 86400 + hour * 3600 +
               minute * 60 + second;
    }
    void SetClock(std::int64_t stamp) {
        clock->Set(KPlugin::Time::UtcMilliseconds(std::chrono::seconds(stamp)));
    }

    KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> SavedDocument() const {
        return KPlugin::Data::Json::JObject::Parse(data.Folder().Read("SaveData"));
    }

    GameClient::Client* client = nullptr;
    // Resource loads answered once a frame, as in the game.
    std::optional<Engine::ServiceHooks> hooks{std::in_place, *world};

private:
    void CreateUtility() { Engine::Node::Create("Utility")->AddComponent<GameClient::Utility>(); }
};

// Counts the triggers of one game event while it lives.
class EventCounter {
public:
    explicit EventCounter(const GameClient::ClientEvent& event)
        : event_(event),
          token_(event.Register(
              [this](const GameClient::ClientEvent&, const GameClient::EventArgs&) { ++count; })) {}
    ~EventCounter() { event_.Remove(token_); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;

private:
    const GameClient::ClientEvent& event_;
    GameClient::ListenerToken token_;
};

// What the game module asked of the level screen.
class RecordingLevelScene final : public GameClient::ILevelScene {
public:
    void RefreshPiggyBank() override { calls.push_back("refresh piggy bank"); }
    void PlayCurrencyGain(GameClient::CurrencyType type) override {
        calls.push_back("gain " + std::to_string(static_cast<int>(type)));
    }
    void HideWallpaper() override { calls.push_back("hide wallpaper"); }
    void ShowWallpaper(const std::string& texturePath) override {
        calls.push_back("show " + texturePath);
    }

    std::vector<std::string> calls;
};

}  // namespace TestSupport
