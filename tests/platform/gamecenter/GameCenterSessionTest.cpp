// Sessions: the first run, resumes after short and long pauses, a clock set back, and account
// changes, read from the journal the client writes. The network is away, so nothing uploads.
#include <algorithm>

#include "platform/gamecenter/SessionRecords.h"
#include "tests/platform/gamecenter/GameCenterFixture.h"

namespace TestSupport {
namespace {

using KPlugin::KGameCenter::Journal;

// Drives the session through Start, SetAccount, pauses, resumes and restarts, and checks the
// journal file and session file that result. Time moves only when a test calls Advance, so the
// recorded seconds can be compared exactly. The constructor takes the network away after the base
// fixture is built; otherwise an upload could remove the records a test is about to read.
// KGameCenter::Reset followed by Start plays a second run over the same data folder.
class GameCenterSessionTest : public GameCenterFixture {
protected:
    GameCenterSessionTest() {
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    }

    // Reads the file anew on each call, so a list fetched earlier does not follow later changes
    // and has to be fetched again after each step.
    JRef<JArray> CurrentRecords() const {
        return ReadArray(Journal::FileOf(KGameCenter::Logs().CurrentFile()));
    }
};

TEST_F(GameCenterSessionTest, FirstRunCreatesTheFoldersAndRecordsAnOpenThenALogin) {
    Start();
    EXPECT_TRUE(std::filesystem::is_directory(GameCenterFiles::EventFolder()));
    JRef<JArray> records = CurrentRecords();
    ASSERT_EQ(records->Count(), 1);
    EXPECT_EQ(records[0]["type"]->OptString(), "open");
    // The open is written before an account is set, so it has no uid; the login that follows
    // brings it.
    EXPECT_TRUE(records[0]["uid"]->IsNone());
    EXPECT_EQ(records[0]["time"]->OptLong(0), Now());
    const std::string sid = KGameCenter::SessionID();
    EXPECT_EQ(sid.size(), 32u);
    EXPECT_EQ(sid.find_first_not_of("0123456789abcdef"), std::string::npos);

    KGameCenter::SetAccount("device-1", "none");
    records = CurrentRecords();
    ASSERT_EQ(Types(*records), (std::vector<std::string>{"open", "login"}));
    // Compares the text of the record, so the order of the keys counts as well as their values.
    EXPECT_EQ(records[1]->ToString(), R"({"type":"login","time":)" + std::to_string(Now()) +
                                          R"(,"sid":")" + sid +
                                          R"(","uid":"device-1","name":"none"})");
    // The session file is written on another thread. This waits for that write, without which the
    // read below could come too early.
    KPlugin::KGameCenter::FlushSession();
    const JRef<JToken> session = GameCenterFiles::Read(GameCenterFiles::SessionFile());
    EXPECT_EQ(session->ToString(), R"({"se":")" + sid + R"(","start":)" + std::to_string(Now()) +
                                       R"(,"last":)" + std::to_string(Now()) + "}");
}

struct ResumeCase {
    const char* name;
    std::int64_t
        pause;  // seconds between the last alive time and the resume; negative: clock set back
    // The types of all records in the journal, including the open and login made before the pause.
    std::vector<std::string> recordsAfter;
    bool sameSession;
};

class GameCenterResumeTest : public GameCenterSessionTest,
                             public ::testing::WithParamInterface<ResumeCase> {};

// A pause of 31 seconds adds a close and an open, and one of 29 adds nothing and keeps the id. A
// clock set back by 120 seconds starts a new session with an open but no close.
TEST_P(GameCenterResumeTest, APauseLongerThanThirtySecondsClosesTheSession) {
    const ResumeCase& c = GetParam();
    Start();
    KGameCenter::SetAccount("device-1", "none");
    world->Step(0.1f);  // the first frame writes the last alive time
    const std::string before = KGameCenter::SessionID();
    const std::int64_t lastAlive = Now();

    Engine::Application::Events().NotifyPause();
    Advance(c.pause);
    Engine::Application::Events().NotifyResume();

    JRef<JArray> records = CurrentRecords();
    EXPECT_EQ(Types(*records), c.recordsAfter);
    EXPECT_EQ(KGameCenter::SessionID() == before, c.sameSession);
    // Only the 31-second case has four records. Its close carries the old session id and the last
    // alive time, not the time of the resume, so the pause does not count as time played.
    if (c.recordsAfter.size() == 4) {
        EXPECT_EQ(records[2]["sid"]->OptString(), before);
        EXPECT_EQ(records[2]["time"]->OptLong(0), lastAlive);
    }
    if (!c.sameSession) {
        // Taken from the end because its index differs: 3 after the long pause, 2 after the clock
        // was set back. This open has a uid, unlike the first of a run, since the account is kept
        // and no new login is needed.
        JRef<JToken> open = records[records->Count() - 1];
        EXPECT_EQ(open["sid"]->OptString(), KGameCenter::SessionID());
        EXPECT_EQ(open["uid"]->OptString(), "device-1");
        EXPECT_EQ(KGameCenter::SessionStart(), Now());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, GameCenterResumeTest,
    ::testing::Values(ResumeCase{"ThirtyOneSeconds", 31, {"open", "login", "close", "open"}, false},
                      ResumeCase{"TwentyNineSeconds", 29, {"open", "login"}, true},
                      ResumeCase{"ClockSetBack", -120, {"open", "login", "open"}, false}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(GameCenterSessionTest, ALaterRunGoesOnWithTheStoredSessionOrClosesIt) {
    Start();
    KGameCenter::SetAccount("device-1", "none");
    world->Step(0.1f);
    const std::string first = KGameCenter::SessionID();

    // Drops the state in memory while the files stay. Ten seconds is within the limit, so the
    // stored id is taken up again and no record is added; 600 seconds is beyond it, and the close
    // and open join the same journal file.
    KGameCenter::Reset();
    Advance(10);
    Start();
    EXPECT_EQ(KGameCenter::SessionID(), first);
    EXPECT_EQ(CurrentRecords()->Count(), 2);

    KGameCenter::Reset();
    Advance(600);
    Start();
    EXPECT_NE(KGameCenter::SessionID(), first);
    EXPECT_EQ(Types(*CurrentRecords()),
              (std::vector<std::string>{"open", "login", "close", "open"}));
}

// The alive time goes to disk from a thread of its own; whoever reads the file next still sees
// the last one written.
TEST_F(GameCenterSessionTest, TheLastAliveTimeWrittenIsWhatAResumeOrAPausedGameFinds) {
    Start();
    world->Step(0.1f);
    Advance(3);
    KGameCenter::WriteSessionAlive();
    EXPECT_EQ(KPlugin::KGameCenter::ReadSession().last, Now());

    // Moves the clock again so that the value expected below differs from the one written before.
    Advance(2);
    KGameCenter::WriteSessionAlive();
    // The file is read straight afterwards without FlushSession, so the pause itself must have
    // finished the write. A paused game may not get another chance to.
    Engine::Application::Events().NotifyPause();
    const JRef<JToken> onDisk = GameCenterFiles::Read(GameCenterFiles::SessionFile());
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk["last"]->OptLong(0), Now());
    EXPECT_EQ(onDisk["se"]->OptString(), KGameCenter::SessionID());
}

TEST_F(GameCenterSessionTest, AnotherAccountClosesTheSessionAndTheSameOneChangesNothing) {
    Start();
    KGameCenter::SetAccount("device-1", "none");
    const std::string first = KGameCenter::SessionID();
    // The same uid and name again leave the journal at its two records.
    KGameCenter::SetAccount("device-1", "none");
    EXPECT_EQ(CurrentRecords()->Count(), 2);

    Advance(3);
    KGameCenter::SetAccount("player-9", "Ann");
    JRef<JArray> records = CurrentRecords();
    EXPECT_EQ(Types(*records),
              (std::vector<std::string>{"open", "login", "close", "open", "login"}));
    EXPECT_EQ(records[2]["sid"]->OptString(), first);
    // The close is stamped with the present time, as the player was there until the switch. After
    // a long pause it takes the last alive time instead.
    EXPECT_EQ(records[2]["time"]->OptLong(0), Now());
    EXPECT_EQ(records[4]["uid"]->OptString(), "player-9");
    EXPECT_EQ(records[4]["sid"]->OptString(), KGameCenter::SessionID());
    EXPECT_EQ(KGameCenter::CurUid(), "player-9");
}

TEST_F(GameCenterSessionTest, WithoutANetworkNothingIsSentAndTheJournalStays) {
    Start();
    KGameCenter::SetAccount("device-1", "none");
    // Twenty one-second frames pass the upload check many times over. The service is running, so
    // it is the missing network that holds the records back.
    Frames(20, 1.0f);
    EXPECT_FALSE(KGameCenter::IsSendingLog());
    EXPECT_EQ(CurrentRecords()->Count(), 2);
    EXPECT_TRUE(UploadedBatches().empty());
}

TEST_F(GameCenterSessionTest, LegacySettingsMoveIntoTheFolderOnce) {
    Engine::StoredSettings& settings = Engine::StoredSettings::Shared();
    settings.SetInt("K_HB_INTERVAL", 45);
    settings.SetString("K_CONFIG", R"({"SupportPay":true})");
    settings.SetString("K_ALIVE", std::to_string(Now() - 10));
    // The old format is the session id and its start time in one string, parted by a comma.
    settings.SetString("K_SESSION_NOW", std::string(32, 'a') + "," + std::to_string(Now() - 100));
    settings.SetString("K_SESSION_LOG", R"([{"type":"open","sid":"old","time":1}])");
    Start();
    EXPECT_EQ(KGameCenter::HbInterval(), 45);
    EXPECT_EQ(KGameCenter::Config()->ToString(), R"({"SupportPay":true})");
    // Ten seconds since the legacy alive time: the legacy session goes on.
    EXPECT_EQ(KGameCenter::SessionID(), std::string(32, 'a'));
    EXPECT_EQ(KGameCenter::Logs().Files().size(), 1u);
    // The old log becomes the one journal file. It still holds a single open, because a session
    // that goes on writes no new one.
    EXPECT_EQ(Types(*CurrentRecords()), (std::vector<std::string>{"open"}));
    // The old keys are removed once moved, so a later start cannot bring the old values back over
    // newer ones.
    for (const char* key :
         {"K_HB_INTERVAL", "K_CONFIG", "K_ALIVE", "K_SESSION_NOW", "K_SESSION_LOG"})
        EXPECT_FALSE(settings.HasKey(key)) << key;
}

TEST_F(GameCenterSessionTest, AJournalFileIsStartedEveryFiftyRecordsAndOldFilesArePruned) {
    // One file on each side of the age limit: the one of fifteen days must go and the one of
    // thirteen must stay.
    const std::int64_t fifteenDaysAgo = Now() - 15 * 24 * 60 * 60;
    const std::int64_t thirteenDaysAgo = Now() - 13 * 24 * 60 * 60;
    GameCenterFiles::CreateFolders();
    KPlugin::Files::WriteFileAtomically(Journal::FileOf(fifteenDaysAgo), "[]");
    KPlugin::Files::WriteFileAtomically(Journal::FileOf(thirteenDaysAgo), "[]");
    Start();
    const std::int64_t first = KGameCenter::Logs().CurrentFile();
    // The first account adds only a login to the open from Start, which makes two records. Each of
    // the other 48 adds a close, an open and a login, for 146 in all. The first file is full after
    // sixteen of those, as 2 + 16 * 3 = 50.
    for (int i = 1; i < Journal::LOG_BATCH_LIMIT; ++i)
        KGameCenter::SetAccount("p" + std::to_string(i), "");
    // Each account change adds three records: the file fills and a new one is started.
    EXPECT_NE(KGameCenter::Logs().CurrentFile(), first);
    EXPECT_EQ(ReadArray(Journal::FileOf(first))->Count(), Journal::LOG_BATCH_LIMIT);
    const std::vector<std::int64_t> files = KGameCenter::Logs().Files();
    EXPECT_EQ(std::count(files.begin(), files.end(), fifteenDaysAgo), 0);
    EXPECT_EQ(std::count(files.begin(), files.end(), thirteenDaysAgo), 1);
}

}  // namespace
}  // namespace TestSupport
