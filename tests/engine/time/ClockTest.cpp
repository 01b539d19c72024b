// The frame clock as the frame loop advances it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"

namespace {

TEST(Clock, ScaledAndUnscaledTimeAdvancePerFrame) {
    Engine::World world;
    Engine::Clock& clock = world.Time();
    world.Step(0.1f);
    // The new scale applies from the next step on. Game time is 0.1 * 1 + 0.2 * 0.5 = 0.2, while
    // unscaled time is 0.1 + 0.2 = 0.3.
    clock.SetTimeScale(0.5f);
    world.Step(0.2f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.2f);
    EXPECT_NEAR(clock.Time(), 0.2, 1e-6);
    EXPECT_NEAR(clock.UnscaledTime(), 0.3, 1e-6);
    EXPECT_EQ(clock.FrameCount(), 2);

    clock.SetTimeScale(0);
    world.Step(1.0f);
    // At scale 0 game time stands still at 0.2, but unscaled time still gains the full second and
    // reaches 1.3.
    EXPECT_EQ(clock.DeltaTime(), 0);
    EXPECT_NEAR(clock.Time(), 0.2, 1e-6);
    EXPECT_NEAR(clock.UnscaledTime(), 1.3, 1e-6);
    // The free function Time() must give this world's own clock and not a copy.
    EXPECT_EQ(&Engine::Time(), &clock);
}

TEST(Clock, RefusesNegativeOrNonFiniteSettingsAndFrames) {
    Engine::World world;
    Engine::Clock& clock = world.Time();
    EXPECT_THROW(clock.SetTimeScale(-1), std::invalid_argument);
    EXPECT_THROW(clock.SetTimeScale(NAN), std::invalid_argument);
    EXPECT_THROW(clock.SetFixedDeltaTime(0), std::invalid_argument);
    EXPECT_THROW(clock.SetMaximumDeltaTime(-0.1f), std::invalid_argument);
    EXPECT_THROW(clock.SetTargetFrameRate(-30), std::invalid_argument);
    EXPECT_THROW(world.Step(-0.01f), std::invalid_argument);
    EXPECT_THROW(world.RunFrame(INFINITY), std::invalid_argument);
    // The refused Step and RunFrame calls threw before a frame was counted.
    EXPECT_EQ(clock.FrameCount(), 0);
}

TEST(Clock, TheRealLoopCapsAHitchButRealTimeCountsAllOfIt) {
    Engine::World world;
    Engine::Clock& clock = world.Time();
    clock.SetMaximumDeltaTime(0.25f);
    // RunFrame cuts the 2 s frame to the 0.25 s maximum for both scaled and unscaled delta, and
    // only RealTimeSinceStart keeps the whole 2 s.
    world.RunFrame(2.0);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.25f);
    EXPECT_NEAR(clock.Time(), 0.25, 1e-6);
    EXPECT_NEAR(clock.RealTimeSinceStart(), 2.0, 1e-9);
    // A test's Step is exact, however long.
    world.Step(5.0f);
    // Step ignores the maximum: 0.25 + 5 = 5.25.
    EXPECT_NEAR(clock.Time(), 5.25, 1e-6);
}

TEST(Clock, FixedStepsFollowGameTimeAndCarryTheRemainder) {
    Engine::World world;
    Engine::Clock& clock = world.Time();
    clock.SetFixedDeltaTime(0.02f);
    world.Step(0.05f);
    // 0.05 s holds two whole steps of 0.02 and leaves 0.01 for the next frame.
    EXPECT_EQ(clock.FixedStepCount(), 2);
    world.Step(0.01f);  // 0.01 left over plus 0.01
    EXPECT_EQ(clock.FixedStepCount(), 3);
    clock.SetTimeScale(0);
    world.Step(1.0f);
    // Fixed steps are fed by scaled time, so a full second at scale 0 adds none.
    EXPECT_EQ(clock.FixedStepCount(), 3);
}

TEST(Clock, TargetFrameRateTellsTheRealLoopHowLongAFrameShouldTake) {
    Engine::World world;
    Engine::Clock& clock = world.Time();
    EXPECT_EQ(clock.TargetFrameRate(), 60);
    EXPECT_NEAR(clock.TargetFrameSeconds(), 1.0 / 60, 1e-12);
    clock.SetTargetFrameRate(0);
    // A rate of 0 means no target, and the frame length is then 0 rather than a division by zero.
    EXPECT_EQ(clock.TargetFrameSeconds(), 0);
}

}  // namespace
