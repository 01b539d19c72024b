/*
 * Runs start-up as a chain: Init registers the modules and starts a routine that loads the tables
 * and the save document, passes InitModule along the module list and ends in FinishInit, which
 * sets Inited. Autosave, Save and the pause and resume handlers wait for that flag. Autosave and
 * SaveData build their text the same way and share one writer, but only SaveData waits for the
 * disk. Failures caught along the way go through Keep, which leaves the latest in `exception`.
 */
#include "client/Client.h"

#include <stdexcept>
#include <string>

#include "client/SaveDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SafeCall.h"
#include "engine/core/World.h"
#include "engine/files/AppFolders.h"
#include "engine/templates/SceneLoader.h"
#include "foundation/async/AsyncLoop.h"
#include "foundation/save/CacheFile.h"
#include "net/resources/UResources.h"

namespace GameClient {
namespace {

using KPlugin::Data::Json::JToken;

Engine::Ref<Client> instance;

// Where the save document lives, unless start-up code chose otherwise.
void EnsureSaveFolder() {
    // A folder chosen earlier wins, and its error sink is then left alone too.
    if (!CacheFile::RootDir().empty()) return;
    CacheFile::SetRootDir(Engine::AppFolders::PersistentDataPath());
    CacheFile::SetErrorSink([](std::string_view message) { Engine::Log::Error(message); });
}

}  // namespace

Client* Client::Ins() { return instance.Get(); }

bool Client::IsInited() {
    const Client* client = Ins();
    return client != nullptr && client->Inited;
}

Client* Client::Create() {
    Engine::Node* node = Engine::Node::Create("Client");
    node->GetWorld().MakePersistent(node);
    return node->AddComponent<Client>();
}

void Client::OnCreated() {
    instance = this;
    EnsureSaveFolder();
    // Loaded before subscribing: the handler writes into Config, and a later Load would replace
    // what it had filled in.
    Config = ClientConfig::Load();
    FollowServerConfig();
}

// The client, not the configuration, holds the subscription: a configuration is a value that is
// copied and replaced, and a handler must never outlive the object it fills.
void Client::FollowServerConfig() {
    // Kept so that OnDestroyed unsubscribes from this same source, even if another has been
    // installed by then.
    serverConfigSource = GameCentreLink::Installed();
    if (!serverConfigSource) return;
    serverConfig = serverConfigSource->SubscribeConfig(
        [this](const JRef<JObject>& config) { Config.UpdateServerConfig(config); });
}

void Client::Init(const ModuleRegistration& addModules, StartupCallback onDone) {
    Engine::Log::Info("客户端开始初始化");
    // A second call must neither register nor start the modules a second time.
    if (initStarted) return;
    // Set before addModules runs, so an Init call made from inside it returns early as well.
    initStarted = true;
    if (addModules) addModules(*this);
    StartRoutine(StartInit(std::move(onDone)));
}

Engine::Routine Client::StartInit(StartupCallback onDone) {
    co_await Engine::NextFrame();
    exception = nullptr;
    LoadTables();
    const JRef<JObject> save = ReadSaveDocument();
    // Modules may change the document they are handed; what was on disk is kept apart.
    savedOnDisk = save->Copy()->AsObject();
    std::vector<BaseModule*> modules;
    // The raw pointers stay valid while the client lives: modList owns the modules and is only
    // ever appended to, and its growth moves the owners, not the modules.
    for (const auto& module : modList) modules.push_back(module.get());
    AsyncExt::ForEachAsync<BaseModule*>(
        std::move(modules),
        [this, save](BaseModule* const& module, std::function<void()> next) {
            InitModule(*module, save, std::move(next));
        },
        [this, onDone = std::move(onDone)] { FinishInit(onDone); });
}

void Client::LoadTables() {
    try {
        const auto text = KPlugin::Update::UResources::LoadText("Data");
        if (!text) throw std::runtime_error("the table database \"Data\" is missing");
        tables.Load(*text);
        tablesLoaded = true;
    } catch (...) {
        // With this false, SaveValueOf prefers the member from disk for every module, even one
        // whose Init succeeds without tables.
        tablesLoaded = false;
        // The modules then start without tables rather than never.
        tables.Reset();
        Keep(std::current_exception(), "reading the table database");
    }
}

void Client::InitModule(BaseModule& module, const JRef<JObject>& save, std::function<void()> next) {
    // The next module starts once this one completed or failed, whichever comes first, and never
    // inside this Init: a module that completes and then fails is still reported in time.
    struct Progress {
        std::function<void()> next;
        bool inInit = true;
        bool completed = false;
    };
    // Shared because a module may keep its callback and call it long after this function has
    // returned.
    auto progress = std::make_shared<Progress>(Progress{std::move(next)});
    const auto advance = [progress] {
        // An empty `next` means the chain has already moved on, so a second callback, or one
        // arriving after a failure, does nothing.
        if (!progress->next) return;
        auto continuation = std::move(progress->next);
        // A moved-from std::function has no specified content, so it is emptied by hand, and
        // before the call, in case the continuation leads back here.
        progress->next = nullptr;
        continuation();
    };
    try {
        module.Init(tables, save, [progress, advance] {
            // Called inside Init, this only records completion and the last line of InitModule
            // advances; called later, it advances itself.
            if (progress->inInit) {
                progress->completed = true;
            } else {
                advance();
            }
        });
    } catch (...) {
        Keep(std::current_exception(), "a module's initialisation");
        notLoaded.insert(&module);
        // A failed Init counts as completed, otherwise the chain would stop at this module.
        progress->completed = true;
    }
    progress->inInit = false;
    if (progress->completed) advance();
}

void Client::FinishInit(const StartupCallback& onDone) {
    // Modules whose Init failed get Ready too, and one failing here does not keep the rest from
    // theirs.
    for (const auto& module : modList) {
        try {
            module->Ready();
        } catch (...) {
            Keep(std::current_exception(), "a module's ready step");
            notLoaded.insert(module.get());
        }
    }
    if (exception) {
        Engine::Log::Error("[客户端]初始化失败: " + Engine::ExceptionText(exception));
    } else {
        Engine::Log::Info("[客户端]初始化完成");
    }
    // Set even after a failure, so saving starts regardless, and before the callback, which can
    // then already call Save.
    Inited = true;
    if (onDone) onDone(exception);
}

void Client::Keep(std::exception_ptr failure, const char* what) {
    Engine::Log::Error(std::string("[客户端] ") + what +
                       " failed: " + Engine::ExceptionText(failure));
    exception = std::move(failure);
}

void Client::Save() {
    if (Inited) SaveData();
}

void Client::SaveData() {
    try {
        // Comes before Flush because PostSave creates the writer on first use.
        PostSave(SaveDocumentText());
        ThrowWriteFailure(saveWriter->Flush());
        Engine::Log::Info("[Save Data]");
    } catch (...) {
        Keep(std::current_exception(), "writing the save document");
    }
}

void Client::Update() {
    if (!Inited) return;
    // Unscaled time keeps autosave running at the same pace when game time is slowed or stopped.
    sinceAutosave += Engine::Time().UnscaledDeltaTime();
    if (sinceAutosave < AUTOSAVE_SECONDS) return;
    // Starts again from zero, so a one-second frame causes one comparison, not four.
    sinceAutosave = 0;
    try {
        // The writer works on its own thread; a failure there is picked up here on a later check.
        if (saveWriter) ThrowWriteFailure(saveWriter->TakeFailure());
        if (std::string text = SaveDocumentText(); text != lastSaved) PostSave(std::move(text));
    } catch (...) {
        Keep(std::current_exception(), "writing the save document");
    }
}

std::string Client::SaveDocumentText() const {
    const JRef<JObject> document = JObject::New();
    for (const auto& module : modList) {
        const std::string key = module->ToJsonKey();
        if (key.empty()) continue;
        // A null value leaves the key out of the document altogether.
        if (JRef<JToken> value = SaveValueOf(*module, key)) document->Set(key, std::move(value));
    }
    return document->ToString();
}

void Client::PostSave(std::string text) {
    if (!saveWriter)
        saveWriter = std::make_unique<KPlugin::Files::CoalescedWriter>(
            SaveDocumentPath(), std::chrono::milliseconds(100));
    // Copied before the text is moved away; SaveData passes here too, so the next autosave does
    // not post the same text again.
    lastSaved = text;
    saveWriter->Post(std::move(text));
}

void Client::ThrowWriteFailure(std::optional<std::string> failure) {
    if (failure)
        throw std::runtime_error("[Save Data] the save file could not be written: " + *failure);
}

JRef<JToken> Client::SaveValueOf(const BaseModule& module, const std::string& key) const {
    const bool loaded = tablesLoaded && !notLoaded.contains(&module);
    if (!loaded && savedOnDisk)
        if (JRef<JToken> kept = (*savedOnDisk)[key]; kept && kept->IsValid()) return kept;
    return module.ToJsonValue();
}

void Client::RestartGame() {
    Engine::World& world = GetNode()->GetWorld();
    // The client's object is persistent and outlasts the scene, so it is destroyed separately.
    world.UnloadScene();
    Destroy();
    world.Scenes().Load("Menu");
}

void Client::Destroy() { Engine::Destroy(GetNode()); }

void Client::OnApplicationPause() {
    if (!IsInited()) return;
    // The hook is optional, and calling an empty std::function would throw.
    if (Link.RegisterNotifications) Link.RegisterNotifications();
    // A paused application may be ended without another call, so this does not wait for the next
    // autosave.
    SaveData();
}

void Client::OnApplicationResume() {
    if (!IsInited()) return;
    if (Link.CleanNotifications) Link.CleanNotifications();
}

void Client::OnDestroyed() {
    for (const auto& module : modList) module->Destroy();
    // The handler captures this client and must not be called once it is gone.
    if (serverConfigSource) serverConfigSource->UnsubscribeConfig(serverConfig);
    // After a restart a new client may already be registered; only the client that `instance`
    // names clears it.
    if (instance.Id() == GetInstanceId()) instance = nullptr;
}

}  // namespace GameClient
