// Dialogs that stop the game while they are up, several at once: game time and the level clock
// run again only when the last of them lets go, and never restart a board that was won.
#include <gtest/gtest.h>

#include "client/modules/LevelModule.h"
#include "screens/common/GameHold.h"
#include "tests/client/support/ClientFixture.h"

namespace {

using UI::GameHold;

class GameHoldTest : public TestSupport::ClientFixture {
protected:
    void SetUp() override {
        level = StartClient()->Level;
        level->IsLevelStart = true;
    }

    bool TimeRuns() { return Engine::Time().TimeScale() > 0; }

    GameClient::LevelModule* level = nullptr;
};

TEST_F(GameHoldTest, TheGameRunsAgainOnlyWhenTheLastOfTwoNestedHoldsIsReleased) {
    for (const bool innerFirst : {true, false}) {
        SCOPED_TRACE(innerFirst ? "inner closed first" : "outer closed first");
        GameHold outer{GameHold::Stops::TimeAndLevelClock};
        GameHold inner{GameHold::Stops::Time};
        outer.Take();
        inner.Take();
        (innerFirst ? inner : outer).Release();
        EXPECT_FALSE(TimeRuns());
        EXPECT_EQ(level->ClockRuns(), !innerFirst) << "only the outer dialog stops the level clock";
        (innerFirst ? outer : inner).Release();
        EXPECT_TRUE(TimeRuns());
        EXPECT_TRUE(level->ClockRuns());
    }
}

TEST_F(GameHoldTest, TakingOrReleasingTwiceCountsOnceAndADestroyedDialogLetsGo) {
    GameHold other{GameHold::Stops::Time};
    other.Take();
    {
        GameHold twice{GameHold::Stops::Time};
        twice.Take();
        twice.Take();
        twice.Release();
        twice.Release();
        EXPECT_FALSE(TimeRuns()) << "one dialog's double release freed another's hold";
        twice.Take();
    }
    EXPECT_FALSE(TimeRuns());
    other.Release();
    EXPECT_TRUE(TimeRuns());
}

TEST_F(GameHoldTest, AScaleSetWhileHeldAppliesAfterTheLastRelease) {
    GameHold hold{GameHold::Stops::Time};
    hold.Take();
    Engine::Time().SetTimeScale(0.5f);
    EXPECT_EQ(Engine::Time().TimeScale(), 0);
    hold.Release();
    EXPECT_FLOAT_EQ(Engine::Time().TimeScale(), 0.5f);
}

TEST_F(GameHoldTest, ABoardWonWhileHeldKeepsItsClockStopped) {
    level->LeftOverTime = 40;
    GameHold hold{GameHold::Stops::LevelClock};
    hold.Take();
    Step(60);
    EXPECT_FLOAT_EQ(level->LeftOverTime, 40);
    level->IsLevelStart = false;  // what winning does
    hold.Release();
    Step(60);
    EXPECT_FALSE(level->ClockRuns());
    EXPECT_FLOAT_EQ(level->LeftOverTime, 40);
}

}  // namespace
