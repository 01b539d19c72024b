#pragma once
// The root of the running game: one persistent object named "Client" that owns the configuration
// and the fifteen modules, starts them one after another at launch, writes their save values into
// the save document "SaveData" and reacts to the application being paused and resumed. Everything
// else reaches player state through Client::Ins() and a module field.
//
// Start-up (Init): the modules are registered at once by the composition handed in (the game's
// fifteen: AddClientModules, platform/ClientModules.h); one frame later the table database "Data"
// and the save document are read and each module's Init runs after the previous one completed;
// when the last has, every module gets Ready, the client is initialised and the callback gets the
// last failure of start-up (a module's Init or Ready, the tables, a save) or null.
//
// Saving: every change a module's save value shows reaches the disk within a second, written
// from a thread of the save file's own (the document is compared every quarter second); SaveData
// writes at once and waits for it.
//
// A module that did not load (the tables could not be read, or its own Init or Ready failed)
// holds defaults, not the player's progress: saving writes the member that was on disk for it
// instead, so a failed start-up never overwrites what the player earned.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "client/BaseModule.h"
#include "client/ClientConfig.h"
#include "client/GameCentreLink.h"
#include "client/GameLink.h"
#include "client/PlatformLink.h"
#include "engine/core/Behaviour.h"
#include "foundation/files/CoalescedWriter.h"
#include "foundation/tables/JsonLiteDB.h"

namespace GameClient {

class NativeModule;
class EventModule;
class AdsModule;
class AnalytcsModule;
class LoginModule;
class IAPModule;
class NotificationModule;
class WordFilterModule;
class PlayerModule;
class GameModule;
class DailySignModule;
class LuckyTurnModule;
class ScanModule;
class LevelModule;
class ShopModule;

class Client;

using StartupCallback = std::function<void(std::exception_ptr failure)>;
// Registers the modules on the client through AddModule, in the order they are to start.
using ModuleRegistration = std::function<void(Client& client)>;

class Client final : public Engine::Behaviour {
public:
    // The client, or null before Create and once it is destroyed.
    static constexpr float AUTOSAVE_SECONDS = 0.25f;

    static Client* Ins();
    static bool IsInited();
    // A new persistent object "Client" with a client on it, which loads the configuration at once.
    static Client* Create();

    // Registers the modules through `addModules` and starts them; `onDone` runs once they all
    // have.
    void Init(const ModuleRegistration& addModules, StartupCallback onDone = {});
    // Writes the save document when the client is initialised; before that it does nothing.
    void Save();
    // Writes the save document now and waits for the disk. Never raises: a failure is logged and
    // kept in `exception`.
    void SaveData();
    // Starts the game again in this process (after a content patch): the scene's objects and the
    // client go, and the scene "Menu" is loaded, whose launcher makes a new client. Nothing of
    // this client survives but what was saved.
    void RestartGame();
    // Destroys the client's object; the modules get Destroy at the end of the frame.
    void Destroy();

    const std::vector<std::unique_ptr<BaseModule>>& Modules() const { return modList; }
    // Appends a module of type T and points `field` at it. Init registers the composition's; one
    // added after Init and before start-up begins, a frame later, takes part in it too.
    template <typename T>
    void AddModule(T*& field);
    // The game modules' part of the registration, kept in client/GameModules.cpp: the nine game
    // modules, and Link filled in.
    void AddGameModules();

    bool Inited = false;
    // The last failure of start-up or of writing the save document; null when there was none.
    std::exception_ptr exception;
    ClientConfig Config;
    GameLink Link;
    PlatformLink Platform;

    // The modules, in registration order; each is null until registered (by
    // platform/ClientModules.cpp, the game modules through client/GameModules.cpp).
    NativeModule* Native = nullptr;
    EventModule* Event = nullptr;
    AdsModule* Ads = nullptr;
    AnalytcsModule* Analytcs = nullptr;
    LoginModule* Login = nullptr;
    IAPModule* IAP = nullptr;
    NotificationModule* Notification = nullptr;
    WordFilterModule* WordFilter = nullptr;
    PlayerModule* Player = nullptr;
    GameModule* Game = nullptr;
    DailySignModule* Sign = nullptr;
    LuckyTurnModule* LuckyTurn = nullptr;
    ScanModule* Scan = nullptr;
    LevelModule* Level = nullptr;
    ShopModule* Shop = nullptr;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnApplicationPause() override;
    void OnApplicationResume() override;
    void Update() override;

private:
    void FollowServerConfig();
    Engine::Routine StartInit(StartupCallback onDone);
    void InitModule(BaseModule& module, const JRef<JObject>& save, std::function<void()> next);
    void FinishInit(const StartupCallback& onDone);
    void LoadTables();
    void Keep(std::exception_ptr failure, const char* what);
    // The value `module` saves: its own, or the one read from disk when it did not load.
    JRef<KPlugin::Data::Json::JToken> SaveValueOf(const BaseModule& module,
                                                  const std::string& key) const;
    std::string SaveDocumentText() const;
    // Hands the text to the save file's writer, made on first use.
    void PostSave(std::string text);
    // Throws when a write of the save file failed since the last look.
    void ThrowWriteFailure(std::optional<std::string> failure);

    std::vector<std::unique_ptr<BaseModule>> modList;
    bool initStarted = false;
    // The game-centre client's remote configuration goes into Config's server layer.
    GameCentreLink::Token serverConfig = 0;
    std::shared_ptr<GameCentreLink> serverConfigSource;
    // The table database of this start, handed to every module's Init.
    JsonLiteDB tables;
    bool tablesLoaded = false;
    // The save document as this start read it, and the modules that could not load from it.
    JRef<JObject> savedOnDisk;
    std::unordered_set<const BaseModule*> notLoaded;
    std::unique_ptr<KPlugin::Files::CoalescedWriter> saveWriter;
    std::string lastSaved;
    float sinceAutosave = 0;
};

template <typename T>
void Client::AddModule(T*& field) {
    auto module = std::make_unique<T>();
    field = module.get();
    modList.push_back(std::move(module));
}

}  // namespace GameClient
