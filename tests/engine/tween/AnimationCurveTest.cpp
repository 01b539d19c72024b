// Hermite curves: segments, smoothed keys, wrap modes and the keys' bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/tween/AnimationCurve.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WrapMode;

// With zero slopes the Hermite form reduces to 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 =
// 0.15625.
TEST(AnimationCurve, FlatKeysGiveASmoothStepAndSlopedKeysAStraightLine) {
    const AnimationCurve flat{{0, 0}, {1, 1}};
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);

    // A key lists time, value, slope in and slope out; slopes equal to the rise per second keep
    // the segment straight.
    const AnimationCurve line{{0, 0, 1, 1}, {2, 2, 1, 1}};
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 1.5f);
}

// The coin flight's shape: flat at both ends, a smoothed bend through the middle key.
TEST(AnimationCurve, ASmoothedKeyTakesTheSlopeThroughItsNeighboursAndTheCurveStillHitsEveryKey) {
    AnimationCurve curve{{0, 0}, {0.2f, 30}, {0.4f, 100}};
    curve.SmoothTangents(1);
    // The neighbours give (100 - 0) / (0.4 - 0) = 250, which is also the mean of the two segment
    // slopes, 150 and 350.
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 250);
    EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 250);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 30);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 100);
    // Without a corner: just left and right of the key the curve climbs at the key's slope.
    const float h = 1e-4f;
    EXPECT_NEAR((curve.Evaluate(0.2f) - curve.Evaluate(0.2f - h)) / h, 250, 1);
    EXPECT_NEAR((curve.Evaluate(0.2f + h) - curve.Evaluate(0.2f)) / h, 250, 1);
    // Index 3 equals the number of keys, the first one past the end.
    EXPECT_THROW(curve.SmoothTangents(3), std::out_of_range);
}

TEST(AnimationCurve, WrapModesMapTimesOutsideTheKeys) {
    const struct {
        WrapMode mode;
        float time;
        float value;
    } CASES[] = {
        {WrapMode::Clamp, -1, 0},
        {WrapMode::Clamp, 2, 1},
        {WrapMode::Loop, 1.25f, 0.25f},
        {WrapMode::Loop, -0.25f, 0.75f},
        {WrapMode::PingPong, 1.25f, 0.75f},
        {WrapMode::PingPong, 2.25f, 0.25f},
        {WrapMode::PingPong, -0.25f, 0.25f},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.time);
        // On this line the value equals the time, so each expected value is the time after
        // wrapping: PingPong turns 1.25 into 2 - 1.25 = 0.75.
        AnimationCurve curve{{0, 0, 1, 1}, {1, 1, 1, 1}};
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6);
    }
}

// AddKey returns the index where the key landed, or -1 when its time is taken, and then the old
// value stays. An empty curve gives 0, and a single key gives its value at any time.
TEST(AnimationCurve, KeysStayInTimeOrderAndATakenTimeIsRefused) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(3), 0);
    EXPECT_EQ(curve.AddKey({2, 5}), 0);
    EXPECT_EQ(curve.Evaluate(-10), 5);
    EXPECT_EQ(curve.AddKey({1, 1}), 0);
    EXPECT_EQ(curve.AddKey({2, 9}), -1);
    EXPECT_EQ(curve.Keys()[1].value, 5);
    // NaN compares false with every number, so it has no place in a list ordered by time.
    EXPECT_THROW(curve.AddKey({std::numeric_limits<float>::quiet_NaN(), 0}), std::invalid_argument);
    EXPECT_THROW((AnimationCurve{{0, 0}, {0, 1}}), std::invalid_argument);
}

}  // namespace
