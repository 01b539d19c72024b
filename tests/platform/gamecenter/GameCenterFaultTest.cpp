// The service failing in each way it can: an "E" answer drops the batch as a delivered one;
// a body that is not JSON, a reset connection, a service that never answers and no service at
// all keep the journal, and the next attempt sends it.
#include "tests/platform/gamecenter/GameCenterFixture.h"

namespace TestSupport {
namespace {

using KPlugin::KGameCenter::Journal;

class GameCenterFaultTest : public GameCenterFixture {
protected:
    void StartWithTwoRecords() {
        Start();
        KGameCenter::SetAccount("device-1", "none");
        journalFile = KGameCenter::Logs().CurrentFile();
    }
    std::int64_t journalFile = 0;
};

TEST_F(GameCenterFaultTest, AnErrorAnswerIsLoggedAndDropsTheBatch) {
    service.SetFault("error", 1);
    StartWithTwoRecords();
    world->Step(0.01f);
    ASSERT_TRUE(StepUntil([] { return !KGameCenter::IsSendingLog(); }));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[KGameCenter] Report error: service fault"));
    EXPECT_FALSE(std::filesystem::exists(Journal::FileOf(journalFile)));
    EXPECT_TRUE(service.Journal().empty());
}

struct KeptCase {
    const char* name;
    const char* fault;
    const char* logged;
    float frame;  // the length of the frames waited through
};

class GameCenterKeptTest : public GameCenterFaultTest,
                           public ::testing::WithParamInterface<KeptCase> {};

TEST_P(GameCenterKeptTest, TheJournalStaysAndTheNextAttemptSendsIt) {
    const KeptCase& c = GetParam();
    service.SetFault(c.fault, 1, 60);
    StartWithTwoRecords();
    world->Step(0.01f);
    ASSERT_TRUE(KGameCenter::IsSendingLog());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (KGameCenter::IsSendingLog() && std::chrono::steady_clock::now() < deadline) {
        world->Step(c.frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(KGameCenter::IsSendingLog()) << "the upload never ended";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             std::string("[KGameCenter] Report failed: ") + c.logged));
    EXPECT_EQ(ReadArray(Journal::FileOf(journalFile))->Count(), 2);
    EXPECT_TRUE(service.Journal().empty());

    UploadOnce();
    EXPECT_EQ(service.Journal().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(Journal::FileOf(journalFile)));
}

INSTANTIATE_TEST_SUITE_P(Faults, GameCenterKeptTest,
                         ::testing::Values(KeptCase{"NotJson", "garbage", "Response format error!",
                                                    0.001f},
                                           KeptCase{"Reset", "reset", "", 0.001f},
                                           KeptCase{"NeverAnswered", "slow", "TimeOut", 1.0f}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(GameCenterFaultTest, WithNoServiceTheJournalGrowsAndUploadsWaitFiveSecondsApart) {
    KGameCenter::SetBaseURL("http://127.0.0.1:1");
    StartWithTwoRecords();
    int attempts = 0;
    for (int second = 0; second < 12; ++second) {
        Advance(1);
        world->Step(1.0f);
        attempts += KGameCenter::IsSendingLog();
        ASSERT_TRUE(StepUntil([] { return !KGameCenter::IsSendingLog(); }));
    }
    EXPECT_EQ(attempts, 2);  // the first frame, then six seconds later
    EXPECT_EQ(ReadArray(Journal::FileOf(journalFile))->Count(), 2);
}

}  // namespace
}  // namespace TestSupport
