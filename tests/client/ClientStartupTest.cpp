/*
 * Takes a client through its whole life on a test world: start-up, saving, pause and resume,
 * damaged files, failing modules, destruction and restart. Modules are added after CreateClient
 * and start one after another once frames run; three frames are enough to finish. CounterModule's
 * single number, saved under "ModCounter", shows what was loaded or written, and the fixture's
 * `startups` and `startupFailure` record how start-up ended. Relaunch keeps the data folder, so
 * the next client reads what the last one left there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "client/Client.h"
#include "client/EventModule.h"
#include "client/modules/LevelModule.h"
#include "engine/core/SafeCall.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/templates/TemplateSource.h"
#include "foundation/json/JArray.h"
#include "platform/ClientModules.h"
#include "platform/LoginModule.h"
#include "tests/client/support/ClientFixture.h"
#include "tests/client/support/CounterModule.h"

namespace GameClient {
namespace {

using TestSupport::CounterModule;

// A module whose Init fails, before or after it completed, and which would then save its
// defaults under "ModWheel".
class FailingModule final : public BaseModule {
public:
    // Without completeFirst `cb` is never called, so start-up can go on only if the client takes
    // the exception as the end of this module. With it the exception comes after the completion
    // and must not complete the module a second time.
    void Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) override {
        if (completeFirst) cb();
        throw std::runtime_error("the wheel table is broken");
    }
    std::string ToJsonKey() const override { return "ModWheel"; }
    // Differs from the {"turns":7} that a later test saves, so writing this default over the saved
    // value would show.
    JRef<JObject> ToJsonValue() const override { return JObject::Parse(R"({"turns":0})"); }
    bool completeFirst = false;
};

// What the scene "Menu" holds in a test: a launcher that starts a new client.
class TestLauncher final : public Engine::Behaviour {
protected:
    void OnCreated() override { Client::Create()->Init(AddClientModules); }
};

class ClientStartupTest : public TestSupport::ClientFixture {
protected:
    // A client with a counter module after it, three frames into start-up (it has finished).
    Client* StartWithCounter(CounterModule*& counter) {
        Client* client = CreateClient();
        // AddModule creates the module and fills the caller's pointer; the client owns it. Being
        // added last, the counter starts after the client's own modules.
        client->AddModule(counter);
        Step(3);
        return client;
    }
};

TEST_F(ClientStartupTest, ModulesStartInOrderAndTheHostsLateAnswerHoldsTheRestBack) {
    Client* client = CreateClient();
    // The modules are counted before any frame has run: they are registered at once but not yet
    // started.
    ASSERT_EQ(client->Modules().size(), 15u);
    EXPECT_EQ(client->Modules()[0].get(), static_cast<BaseModule*>(client->Native));
    EXPECT_EQ(host->Calls().size(), 0u) << "start-up waits one frame";

    Step();  // the native module asks the host, which answers at once; the answer waits a frame
    // The order matters: the host answers init at once, so the callback has to be in place before
    // it.
    EXPECT_EQ(host->Calls(), (std::vector<std::string>{"setCallback", "init"}));
    EXPECT_FALSE(client->Inited);

    Step();  // the answer arrives: the native module completes and the rest run through
    EXPECT_EQ(host->CountOf("initAds"), 1) << "the advertising module started after the bridge";
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(startups, 1);
    EXPECT_EQ(startupFailure, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "客户端开始初始化"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[客户端]初始化完成"));
}

TEST_F(ClientStartupTest, InitTwiceStartsTheModulesOnce) {
    Client* client = CreateClient();
    // This callback would raise `startups` to 2 if the second Init were carried out or merely
    // reported, and the module list would grow beyond 15.
    client->Init(AddClientModules, [this](std::exception_ptr) { ++startups; });
    Step(3);
    EXPECT_EQ(client->Modules().size(), 15u);
    EXPECT_EQ(host->CountOf("init"), 1);
    EXPECT_EQ(startups, 1);
}

TEST_F(ClientStartupTest, TheHostsStartUpAnswerFeedsConfigurationAndLogin) {
    // Changed before StartClient, because the host hands these settings over during start-up.
    host->Settings().config->Set("SupportIAP", true);
    host->Settings().config->Set("is_time", 30);
    Client* client = StartClient();
    EXPECT_TRUE(client->Config.SupportIAP);
    EXPECT_EQ(client->Config.is_time, 30);
    // LoginData is dereferenced on the next line, so an empty one has to end the test here.
    ASSERT_TRUE(client->Login->LoginData);
    EXPECT_EQ((*client->Login->LoginData)["type"]->OptString(), "desktop");
}

TEST_F(ClientStartupTest, SaveAndReloadThroughTheClient) {
    CounterModule* counter = nullptr;
    Client* client = StartWithCounter(counter);
    ASSERT_TRUE(client->Inited);
    EXPECT_EQ(counter->count, 0) << "a first launch starts from the empty document";
    EXPECT_EQ(counter->levels, 2) << "the table database reached the module";

    counter->count = 41;
    // The file is read right after this, so Save must have written it by the time it returns.
    client->Save();
    EXPECT_EQ((*JObject::Parse(data.Folder().Read("SaveData")))["ModCounter"]->ToString(),
              R"({"count":41})");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[Save Data]"));

    // The old counter went with its client; StartWithCounter sets the pointer to the new one,
    // whose 41 can only come from the file.
    Relaunch();
    StartWithCounter(counter);
    EXPECT_EQ(counter->count, 41);
}

TEST_F(ClientStartupTest, ModulesWithoutKeyOrValueAreNotWritten) {
    Client* client = CreateClient();
    CounterModule* unsaved = nullptr;
    CounterModule* noValue = nullptr;
    CounterModule* saved = nullptr;
    client->AddModule(unsaved);
    client->AddModule(noValue);
    client->AddModule(saved);
    // Set before the first frame, as modules read their saved value under their key during
    // start-up. Left alone, the three modules would share the key "ModCounter".
    unsaved->key = "";
    noValue->key = "ModNothing";
    noValue->saves = false;
    Step(3);
    client->SaveData();
    const JRef<JObject> document = JObject::Parse(data.Folder().Read("SaveData"));
    EXPECT_EQ((*document)["ModCounter"]->ToString(), R"({"count":0})");
    // An absent member still gives a token, one that is not valid, so this tells "not written"
    // apart from an empty value.
    EXPECT_FALSE((*document)[""]->IsValid());
    EXPECT_FALSE((*document)["ModNothing"]->IsValid());
}

TEST_F(ClientStartupTest, BeforeStartUpHasFinishedNothingIsSavedOrScheduled) {
    Client* client = CreateClient();
    int notificationCalls = 0;
    client->Link.RegisterNotifications = [&] { ++notificationCalls; };
    client->Link.CleanNotifications = [&] { ++notificationCalls; };
    // No frame has run, so the modules have not loaded yet. Saving now would put their defaults
    // over what the player had, which is why Save, pause and resume must all leave the file alone.
    client->Save();
    world->SendApplicationPause();
    world->SendApplicationResume();
    EXPECT_FALSE(CacheFile::IsFileExist("SaveData"));
    EXPECT_EQ(notificationCalls, 0);
}

TEST_F(ClientStartupTest, PauseSchedulesNotificationsAndSavesResumeCleansThem) {
    Client* client = StartClient();
    std::vector<std::string> calls;
    // Notes whether the save file existed at the moment of the call. The expected plain "register"
    // fixes the order on pause: notifications first, then the save.
    client->Link.RegisterNotifications = [&] {
        calls.push_back(CacheFile::IsFileExist("SaveData") ? "register after save" : "register");
    };
    client->Link.CleanNotifications = [&] { calls.push_back("clean"); };
    world->SendApplicationPause();
    EXPECT_TRUE(CacheFile::IsFileExist("SaveData"));
    world->SendApplicationResume();
    EXPECT_EQ(calls, (std::vector<std::string>{"register", "clean"}));
}

TEST_F(ClientStartupTest, DamagedSaveFileIsSetAsideAndTheGameStartsFresh) {
    // No JSON at all, JSON of the wrong kind, a document that ends too early and an empty file.
    const std::vector<std::string> damaged{
        "this is not JSON",
        R"(["an", "array"])",
        R"({"ModCounter": {"count": 3)",  // cut short
        "",
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(damaged[i]);
        // Written before the client starts, since start-up is when the file is read.
        data.Folder().Write("SaveData", damaged[i]);
        CounterModule* counter = nullptr;
        EXPECT_TRUE(StartWithCounter(counter)->Inited);
        EXPECT_EQ(counter->count, 0);
        EXPECT_EQ(startupFailure, nullptr);
        // The data folder is kept between rounds, so the names go SaveData.damaged, then
        // SaveData.damaged.1, .2 and .3. An earlier damaged file is never overwritten.
        const std::string aside =
            i == 0 ? "SaveData.damaged" : "SaveData.damaged." + std::to_string(i);
        EXPECT_EQ(data.Folder().Read(aside), damaged[i]);
        // The damaged file was moved, not copied, and three frames are too few for a new save to
        // appear.
        EXPECT_FALSE(CacheFile::IsFileExist("SaveData"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "set it aside as"));
        Relaunch();
    }
}

TEST_F(ClientStartupTest, AMemberThatIsNoModulesValueIsDamageAndTheOthersAreKept) {
    // The level module saves an object, so a text in its place is damage to that member alone; the
    // document as a whole is still readable.
    const std::string saved = R"({"ModLevel":"oops","ModCounter":{"count":3}})";
    data.Folder().Write("SaveData", saved);
    CounterModule* counter = nullptr;
    Client* client = StartWithCounter(counter);
    EXPECT_EQ(counter->count, 3);
    // The copy holds the whole document as it was, because the save below replaces "oops" with the
    // level module's defaults.
    EXPECT_EQ(data.Folder().Read("SaveData.damaged"), saved);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"ModLevel\""));
    client->SaveData();
    const JRef<JObject> document = JObject::Parse(data.Folder().Read("SaveData"));
    EXPECT_TRUE((*document)["ModLevel"]->IsObject()) << "the level module starts from its defaults";
    EXPECT_EQ((*document)["ModCounter"]->ToString(), R"({"count":3})");
}

TEST_F(ClientStartupTest, EveryChangeReachesTheSaveFileWithoutASave) {
    CounterModule* counter = nullptr;
    ASSERT_TRUE(StartWithCounter(counter)->Inited);
    counter->count = 9;
    Step(20);  // a third of a second: the document is compared every quarter second
    // Another thread writes the file, so it may not be there yet on the first looks; an absent
    // file counts as not saved.
    const auto saved = [this] {
        const auto text = CacheFile::Read("SaveData");
        return text && (*JObject::Parse(*text))["ModCounter"]->ToString() == R"({"count":9})";
    };
    // The writer thread is due within a second; ten allow for a loaded machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Looks every 20 milliseconds and ends as soon as the value is there. No frames run meanwhile:
    // the 20 above have already handed the change over. After a timeout the final check fails.
    while (!saved() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(saved());
}

TEST_F(ClientStartupTest, FailedWriteIsKeptAndNotReportedAsSaved) {
    Client* client = StartClient();
    // A folder under the file's name makes the write fail without touching permissions. It is
    // created after start-up, so loading never meets it.
    std::filesystem::create_directories(data.Folder() /
                                        "SaveData");  // a folder where the file goes
    log.Clear();
    client->SaveData();
    // SaveData does not throw; the failure stays in the client's `exception` and in the log.
    EXPECT_NE(client->exception, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "writing the save document failed"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "[Save Data]"));
}

TEST_F(ClientStartupTest, FailingModuleInitIsReportedAndStartUpGoesOn) {
    for (bool completeFirst : {false, true}) {
        SCOPED_TRACE(completeFirst ? "failing after completing" : "failing before completing");
        Client* client = CreateClient();
        FailingModule* failing = nullptr;
        CounterModule* after = nullptr;
        client->AddModule(failing);
        client->AddModule(after);
        // Set before the first frame, because Init reads it.
        failing->completeFirst = completeFirst;
        Step(3);
        EXPECT_TRUE(client->Inited);
        // One report in both rounds, also when the module completes and then throws.
        EXPECT_EQ(startups, 1);
        ASSERT_NE(startupFailure, nullptr);
        EXPECT_EQ(Engine::ExceptionText(startupFailure), "the wheel table is broken");
        EXPECT_EQ(after->count, 0) << "the module after the failing one still started";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the wheel table is broken"));
        Relaunch();
    }
}

TEST_F(ClientStartupTest, AModuleThatDidNotLoadKeepsWhatWasSavedForIt) {
    // Both values differ from what the modules start with, so each check below tells a kept value
    // from a default.
    const std::string saved = R"({"ModWheel":{"turns":7},"ModCounter":{"count":3}})";
    data.Folder().Write("SaveData", saved);
    Client* client = CreateClient();
    FailingModule* failing = nullptr;
    CounterModule* counter = nullptr;
    client->AddModule(failing);
    client->AddModule(counter);
    Step(3);
    ASSERT_NE(startupFailure, nullptr);
    counter->count = 4;
    // The failing module never took its 7 in, so the client carries the loaded member over and
    // does not write the module's {"turns":0}.
    client->SaveData();
    const JRef<JObject> document = JObject::Parse(data.Folder().Read("SaveData"));
    EXPECT_EQ((*document)["ModWheel"]->ToString(), R"({"turns":7})");
    EXPECT_EQ((*document)["ModCounter"]->ToString(), R"({"count":4})")
        << "the module that loaded saves as usual";

    // Without the tables no module holds what the player had.
    Relaunch();
    // The save above left a count of 4, the same number that is set again below. Starting from 3
    // makes the difference visible: the file must still say 3 afterwards.
    data.Folder().Write("SaveData", saved);
    content.Remove("Data.json");
    client = StartWithCounter(counter);
    ASSERT_NE(startupFailure, nullptr);
    counter->count = 4;
    client->SaveData();
    EXPECT_EQ((*JObject::Parse(data.Folder().Read("SaveData")))["ModCounter"]->ToString(),
              R"({"count":3})");
}

TEST_F(ClientStartupTest, MissingTableDatabaseIsReportedAndStartUpGoesOn) {
    content.Remove("Data.json");
    CounterModule* counter = nullptr;
    // A failure in start-up does not keep Inited false: the client finishes and hands the error to
    // the callback.
    EXPECT_TRUE(StartWithCounter(counter)->Inited);
    // -1 is the counter's sign that it received no tables; with them it reads 2.
    EXPECT_EQ(counter->levels, -1);
    EXPECT_NE(startupFailure, nullptr);
}

TEST_F(ClientStartupTest, ADownloadedTableDatabaseWinsOverThePackagedOne) {
    const JRef<JObject> tables = JObject::Parse(TestSupport::SMALL_TABLES);
    // Adds a third level that the packaged tables lack, so finding it proves which copy was read.
    // Unlike the downloaded configuration, this file is plain JSON.
    tables["Level"]["Values"]->AsArray()->Add(
        JArray::Parse(R"([3, 3, 3, 1, 3, "[[1,1,1,1],[2,2,2,2]]"])"));
    data.Folder().Write("Update/Data", tables->ToString());

    Client* client = StartClient();
    EXPECT_EQ(client->Level->MaxLevel, 3);
    ASSERT_NE(client->Level->GetLevelData(3), nullptr);
    EXPECT_EQ(client->Level->GetLevelData(3)->BottleCount, 3);
}

TEST_F(ClientStartupTest, DestroyingTheClientClearsItAndDestroysItsModules) {
    Client* client = StartClient();
    client->Destroy();
    // Checked before another frame runs: Destroy clears the running client at once, and a new one
    // can take its place.
    EXPECT_EQ(Client::Ins(), nullptr);
    EXPECT_FALSE(Client::IsInited());
    Step();
    Client* second = StartClient();
    EXPECT_EQ(Client::Ins(), second);
}

TEST_F(ClientStartupTest, RestartLeavesOneFreshClient) {
    // The registry is shared by the whole process, so a repeated run of this test finds the type
    // already registered.
    if (!Engine::TypeRegistry::Find(typeid(TestLauncher)))
        Engine::TypeRegistry::Register<TestLauncher>("TestLauncher");
    content.Write("Scenes/Menu.json",
                  R"({"roots": [{"name": "Launcher", "components": [{"type": "TestLauncher"}]}]})");
    world->Templates().SetSource(std::make_shared<Engine::FolderTemplateSource>(content.Path()));
    // An ordinary root that belongs to the current scene; its disappearance shows that the scene
    // was really replaced.
    Engine::Node::Create("Board");
    Client* first = StartClient();
    // Marks the first client. The new one must show the default 120, so no configuration was
    // carried over.
    first->Config.is_time = 1;

    first->RestartGame();
    // Gives the scene "Menu" time to load and its launcher's client time to finish start-up.
    Step(3);
    EXPECT_EQ(world->FindNode("Board"), nullptr) << "the old scene is gone";
    ASSERT_NE(Client::Ins(), nullptr);
    EXPECT_NE(Client::Ins(), first);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(Client::Ins()->Config.is_time, 120);
    int clients = 0;
    // Persistent roots outlive a change of scene, so a first client that was not destroyed would
    // still be counted here.
    for (Engine::Node* root : world->PersistentRoots()) clients += root->Name() == "Client" ? 1 : 0;
    EXPECT_EQ(clients, 1);
}

}  // namespace
}  // namespace GameClient
