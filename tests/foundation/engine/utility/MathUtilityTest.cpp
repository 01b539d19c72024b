// Interpolation over frame time and angle stepping along the shorter arc.
#include "foundation/engine/utility/MathUtility.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace RHVUtility::MathUtility {
namespace {

TEST(MathUtilityTest, UniformLerpAdvancesByTheFrameTimeAndStopsAtTheEnd) {
    Engine::World world;
    world.Time().SetTimeScale(0.5f);
    float timer = 0;
    world.Step(0.25f);  // 0.125 s of game time
    EXPECT_FLOAT_EQ(UniformLerp(10, 20, timer, 0.5f), 12.5f);
    EXPECT_FLOAT_EQ(timer, 0.125f);
    world.Step(0.25f);
    const Engine::Vector3 half =
        UniformLerp(Engine::Vector3(0, 0, 0), Engine::Vector3(4, 8, -2), timer, 0.5f);
    EXPECT_EQ(half, Engine::Vector3(2, 4, -1));
    float last = 0;
    for (int i = 0; i < 4; ++i) {
        world.Step(0.25f);
        last = UniformLerp(10, 20, timer, 0.5f);
    }
    EXPECT_FLOAT_EQ(last, 20) << "clamped past the end";

    float none = 0;
    EXPECT_FLOAT_EQ(UniformLerp(10, 20, none, 0), 20) << "no time at all lands at once";
}

TEST(MathUtilityTest, MoveTowardsAngleTurnsEachComponentTheShortWay) {
    const struct {
        float from, to, step, expected;
    } cases[] = {
        {10, 30, 5, 15},    // plain step
        {350, 10, 5, 355},  // across 0 upwards
        {10, 350, 5, 5},    // across 0 downwards
        {10, 12, 5, 12},    // within reach: lands on the target
        {0, 720, 5, 720},   // the same direction: the target as given
        {0, -170, 5, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        const Engine::Vector3 turned =
            MoveTowardsAngle({c.from, 0, c.from}, {c.to, 90, c.to}, c.step);
        EXPECT_FLOAT_EQ(turned.x, c.expected);
        EXPECT_FLOAT_EQ(turned.y, c.step) << "components turn on their own";
        EXPECT_FLOAT_EQ(turned.z, c.expected);
    }
}

}  // namespace
}  // namespace RHVUtility::MathUtility
