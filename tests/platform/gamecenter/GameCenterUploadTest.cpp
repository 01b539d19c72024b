// Uploads against the local service: what the request carries, batches of at most fifty,
// records made while an upload is in flight, and what the answer starts.
#include <fstream>

#include "tests/platform/gamecenter/GameCenterFixture.h"

namespace TestSupport {
namespace {

using KPlugin::KGameCenter::Journal;

// Sends journals to the running service and compares its files with what the client keeps. A frame
// starts an upload, IsSendingLog tells when the answer is in, and only then are the journal and
// the service's calls examined. Records builds made-up close records numbered "s0", "s1" and so
// on, so the first sid left in a file shows how many have gone. Later attempts go through
// UploadOnce, which moves the clock past the spacing between uploads.
JRef<JArray> Records(int count, std::int64_t time) {
    JRef<JArray> records = JArray::New();
    for (int i = 0; i < count; ++i) {
        JRef<JObject> record = JObject::New();
        record->Add("type", "close");
        record->Add("sid", "s" + std::to_string(i));
        record->Add("time", time);
        records->Add(record);
    }
    return records;
}

class GameCenterUploadTest : public GameCenterFixture {};

TEST_F(GameCenterUploadTest, TheFirstFrameUploadsTheOpenAndLoginWithTheGamesIdentity) {
    Start();
    KGameCenter::SetAccount("device-1", "none");
    const std::string sid = KGameCenter::SessionID();
    world->Step(0.01f);
    // Must hold before the wait below, which would otherwise succeed at once without an upload
    // having begun.
    ASSERT_TRUE(KGameCenter::IsSendingLog());
    ASSERT_TRUE(StepUntil([] { return !KGameCenter::IsSendingLog(); }));

    const std::string t = std::to_string(Now());
    std::ifstream calls(serviceFolder / "calls.jsonl");
    std::string body;
    std::getline(calls, body);
    // The body is compared as text, so the order of its keys is fixed too: the open has "sid"
    // before "time", and the login has them the other way round.
    EXPECT_EQ(body, R"({"P":{"logs":[{"type":"open","sid":")" + sid + R"(","time":)" + t +
                        R"(},{"type":"login","time":)" + t + R"(,"sid":")" + sid +
                        R"(","uid":"device-1","name":"none"}],"time":)" + t +
                        R"(,"appId":"ballsort-test","pkgType":"desktop","pkgVersion":"12.0",)"
                        R"("udid":"device-1","info":{"os":"Linux"}}})");
    EXPECT_EQ(service.Journal().size(), 2u);
    // Once delivered, the journal file is removed, even though it was the one in current use.
    EXPECT_TRUE(KGameCenter::Logs().Files().empty());
}

TEST_F(GameCenterUploadTest, AFileOfOneHundredTwentyRecordsGoesUpAsFiftyFiftyTwenty) {
    GameCenterFiles::CreateFolders();
    // An earlier time than the run's own file, and the oldest file is sent first.
    const std::int64_t old = Now() - 1000;
    KPlugin::Files::WriteFileAtomically(Journal::FileOf(old), Records(120, old)->ToString());
    Start();
    KGameCenter::SetAccount("device-1", "none");

    // After the first upload 70 records remain and the file begins at "s50"; after the second 20
    // remain and it begins at "s100". Sent records are taken from the front.
    for (int remaining : {70, 20}) {
        UploadOnce();
        EXPECT_EQ(ReadArray(Journal::FileOf(old))->Count(), remaining);
        EXPECT_EQ(ReadArray(Journal::FileOf(old))[0]["sid"]->OptString(),
                  "s" + std::to_string(120 - remaining));
    }
    UploadOnce();
    // The last twenty empty the file, which is then deleted and not kept as an empty list.
    EXPECT_FALSE(std::filesystem::exists(Journal::FileOf(old)));
    UploadOnce();  // then the run's own open and login
    std::vector<int> sizes;
    for (const JRef<JArray>& batch : UploadedBatches()) sizes.push_back(batch->Count());
    EXPECT_EQ(sizes, (std::vector<int>{50, 50, 20, 2}));
    EXPECT_EQ(service.Journal().size(), 122u);
    EXPECT_TRUE(KGameCenter::Logs().Files().empty());
}

TEST_F(GameCenterUploadTest, RecordsMadeDuringAnUploadWaitAndAreMergedAfterIt) {
    // A slow answer leaves time to add records while the first upload is still in flight.
    service.SetFault("slow", 1, 0.5);
    Start();
    KGameCenter::SetAccount("device-1", "none");
    world->Step(0.01f);
    ASSERT_TRUE(KGameCenter::IsSendingLog());

    KGameCenter::SetAccount("player-9", "Ann");
    // The new records go to a file of their own, so the answer can drop the sent batch without
    // taking them along.
    EXPECT_EQ(Types(*ReadArray(GameCenterFiles::PendingFile())),
              (std::vector<std::string>{"close", "open", "login"}));
    ASSERT_TRUE(StepUntil([] { return !KGameCenter::IsSendingLog(); }));

    EXPECT_FALSE(std::filesystem::exists(GameCenterFiles::PendingFile()));
    // The two sent records are gone and the three waiting ones have moved into the journal. The
    // next upload brings the service to 2 + 3 = 5.
    EXPECT_EQ(Types(KGameCenter::Logs().Records()),
              (std::vector<std::string>{"close", "open", "login"}));
    UploadOnce();
    EXPECT_EQ(service.Journal().size(), 5u);
}

class GameCenterAnswerTest : public GameCenterFixture {
protected:
    GameCenterAnswerTest() : GameCenterFixture({"--heartbeat", "2", "--config", ConfigFile()}) {}

    // Runs while the arguments for the base class are being built, before any member exists, so it
    // is static. The folder is a static local as well, and stays until the program ends.
    static std::string ConfigFile() {
        static TempFolder folder;
        std::ofstream(folder / "config.json") << R"({"a":1})";
        return (folder / "config.json").string();
    }
};

TEST_F(GameCenterAnswerTest, HbTimeAndConfigStartTheHeartbeatAndReachTheHandlers) {
    std::vector<std::string> seen;
    KGameCenter::OnConfigInited([&seen](const JRef<JObject>& c) { seen.push_back(c->ToString()); });
    Start();
    // The handler is first called during Start, with an empty object as no configuration is stored
    // yet. The service's answer calls it a second time.
    EXPECT_EQ(seen, (std::vector<std::string>{"{}"}));
    world->Step(0.01f);
    ASSERT_TRUE(StepUntil([] { return !KGameCenter::IsSendingLog(); }));

    EXPECT_EQ(seen, (std::vector<std::string>{"{}", R"({"a":1})"}));
    EXPECT_EQ(KGameCenter::HbInterval(), 2);
    EXPECT_EQ(GameCenterFiles::Read(GameCenterFiles::ParamFile())->ToString(),
              R"({"hbInterval":2})");
    EXPECT_EQ(GameCenterFiles::Read(GameCenterFiles::ConfigFile())->ToString(), R"({"a":1})");

    const std::string sid = KGameCenter::SessionID();
    auto aliveAtService = [this, &sid] {
        // A missing or unreadable file counts as an empty object, so asking before the first
        // heartbeat gives false and not an error.
        const JRef<JObject> sessions = JObject::OptParse(
            KPlugin::Files::ReadFileText(serviceFolder / "sessions.json"), JObject::New());
        return sessions[sid]["alive"]->IsNumber();
    };
    // Three frames of half a second make 1.5 seconds, short of the interval of 2; the fourth
    // reaches it. The sleep gives a heartbeat sent too early the time to show up at the service.
    Frames(3, 0.5f);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(aliveAtService());
    world->Step(0.5f);
    EXPECT_TRUE(StepUntil(aliveAtService));
}

TEST_F(GameCenterUploadTest, WithoutAnAppIdAnOpenRecordIsNotSent) {
    // Cleared before Start, so the open is recorded without an id. The upload is refused before
    // any request is made, and the record stays in the journal.
    config->appId.clear();
    Start();
    world->Step(0.01f);
    EXPECT_FALSE(KGameCenter::IsSendingLog());
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "[KGameCenter] Report failed: AppID is null"));
    EXPECT_EQ(KGameCenter::Logs().Records().Count(), 1);
}

TEST_F(GameCenterUploadTest, TheFeedbackRedPointIsTheServicesAnswerForTheAccount) {
    std::ofstream(serviceFolder / "red-points.json") << R"({"player-9":true})";
    Start();
    std::vector<bool> answers;
    auto ask = [&] {
        // The text passed first does not affect the answer, which follows the account set at the
        // time. The service's file lists only "player-9", so "device-1" gets false.
        KGameCenter::CheckFeedbackRedPoint("ignored", [&](bool red) { answers.push_back(red); });
    };
    KGameCenter::SetAccount("device-1", "none");
    ask();
    // Waits for the first answer before the account changes, which also keeps the answers in the
    // order asked.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    KGameCenter::SetAccount("player-9", "Ann");
    ask();
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace TestSupport
