// Scans of the day and their red dot.
#include <gtest/gtest.h>

#include "client/modules/GameModule.h"
#include "client/modules/ScanModule.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

using ScanModuleTest = TestSupport::ModulesFixture;

// Uses up the day's five scans, checks the dot and the save, then moves the clock to the next day.
// ScanOnce saves by itself, so the document can be read without a pause.
TEST_F(ScanModuleTest, FiveScansClearTheDotAndANewDayBringsThemBack) {
    StartGame();
    ScanModule& scan = *client->Scan;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(scan.Mark.IsNotify());
        scan.ScanOnce();
    }
    EXPECT_FALSE(scan.Mark.IsNotify());
    scan.ScanOnce();
    EXPECT_EQ(scan.TodayScanTimes, 6) << "the module sets no upper bound";
    EXPECT_EQ((*SavedDocument())["ModScan"]->ToString(),
              R"({"TodayScanTimes":6,"LastScanTime":)" + std::to_string(START_UNIX_SECONDS) + "}");

    // Moved off 5, so that the refill on the new day can be seen.
    client->Game->SetFreeCellNums(1);
    SetClock(At(1, 0));
    // 1.1 seconds of frames let the modules meet the new day.
    Step(11, 0.1f);
    EXPECT_EQ(scan.TodayScanTimes, 0);
    EXPECT_TRUE(scan.Mark.IsNotify());
    EXPECT_EQ(client->Game->FreeCellNums(), 5);
}

}  // namespace
}  // namespace GameClient
