// The built game run headless against the built gamecentre-service, as a player pointing the
// desktop build at the local service would: the session records reach the service, and records
// made with no service reachable wait on disk for a later run that has one.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/support/GameProcess.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/service/support/ServiceProcess.h"

namespace {

using TestSupport::RunGame;

class GameCentreRunTest : public ::testing::Test {
protected:
    TestSupport::GameResult Play(const std::string& gameCentre) const {
        return RunGame({"--headless", "--frames", "240", "--data-dir", (game / "data").string(),
                        "--game-centre", gameCentre});
    }
    std::size_t RecordsOnDisk() const {
        std::size_t files = 0;
        std::error_code missing;
        for (const auto& entry :
             std::filesystem::directory_iterator(game / "data" / "kgame" / "event", missing))
            files += entry.path().filename() != "pending";
        return files;
    }
    static std::size_t CountOf(const std::vector<std::string>& records, const std::string& type) {
        std::size_t count = 0;
        for (const std::string& record : records)
            count += record.find(R"("type":")" + type + "\"") != std::string::npos;
        return count;
    }

    TestSupport::TempFolder game;
    TestSupport::TempFolder serviceData;
};

TEST_F(GameCentreRunTest, ARunLeavesItsOpenAndLoginAtTheService) {
    TestSupport::ServiceProcess service(serviceData.Path());
    ASSERT_EQ(Play(service.Url()).exitCode, 0);
    const std::vector<std::string> journal = service.Journal();
    EXPECT_EQ(CountOf(journal, "open"), 1u);
    EXPECT_EQ(CountOf(journal, "login"), 1u);
}

TEST_F(GameCentreRunTest, ARunWithoutTheServiceKeepsItsRecordsForTheNextRun) {
    ASSERT_EQ(Play("http://127.0.0.1:1").exitCode, 0);
    EXPECT_EQ(RecordsOnDisk(), 1u);

    TestSupport::ServiceProcess service(serviceData.Path());
    ASSERT_EQ(Play(service.Url()).exitCode, 0);
    // The first run's open and login arrive with the second run's upload (the second run goes on
    // with the same session and logs its account in again). A run may end before the answer to
    // its upload is read, so what it sent can still be on disk.
    const std::vector<std::string> journal = service.Journal();
    EXPECT_EQ(CountOf(journal, "open"), 1u);
    EXPECT_EQ(CountOf(journal, "login"), 2u);
}

}  // namespace
