// Named stopwatches on an injected clock.
#include "foundation/engine/utility/StopWatchUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "engine/core/Log.h"

namespace RHVUtility::StopWatchUtil {
namespace {

using namespace std::chrono_literals;

class StopWatchUtilTest : public testing::Test {
protected:
    // The lambda captures this, so the clock reads the fixture's own `now`; the destructor must
    // put an empty clock back, or a later call would read a destroyed object.
    StopWatchUtilTest() {
        SetClock([this] { return now; });
    }
    ~StopWatchUtilTest() override { SetClock({}); }

    std::chrono::nanoseconds now = 1h;
};

TEST_F(StopWatchUtilTest, StopLogsTheWholeMillisecondsSinceStart) {
    Engine::LogRecorder log;
    Start("load");
    // "load" runs 12.7 + 1 = 13.7 ms and logs 13, so the fraction is cut, not rounded.
    now += 12'700us;
    Start("parse");
    now += 1ms;
    Stop("load");
    Stop("parse");

    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "load : 13");
    EXPECT_EQ(log.Lines()[1].text, "parse : 1");
}

TEST_F(StopWatchUtilTest, ANameRunsOnceAtATime) {
    Start("load");
    EXPECT_THROW(Start("load"), std::invalid_argument);
    Engine::LogRecorder quiet;
    Stop("load");
    EXPECT_THROW(Stop("load"), std::invalid_argument);
    EXPECT_NO_THROW(Start("load")) << "a stopped name can start again";
    // Running names live outside the fixture, so one left running would make a later Start("load")
    // throw.
    Stop("load");
}

}  // namespace
}  // namespace RHVUtility::StopWatchUtil
