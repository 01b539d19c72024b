// The seedable process-wide random generator.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"

namespace {

using Engine::Random;

// Checks the shared random generator by seeding it and then judging its draws. Fixed seeds make
// the statistical checks repeatable, so their limits either hold on each run or fail on each run.
// Since the state is shared by the whole process, a test that depends on particular draws seeds
// first.
TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random::Seed(2024);
    std::vector<float> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(Random::Range(0.0f, 10.0f) + static_cast<float>(Random::Range(0, 100)));
    Random::Seed(2024);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(first[i], Random::Range(0.0f, 10.0f) + static_cast<float>(Random::Range(0, 100)));
    Random::Seed(2025);
    EXPECT_NE(first[0], Random::Range(0.0f, 10.0f) + static_cast<float>(Random::Range(0, 100)));
}

TEST(Random, IntegerDrawsCoverTheRangeEvenlyAndNeverTheUpperBound) {
    Random::Seed(7);
    std::map<int, int> counts;
    constexpr int DRAWS = 60000;
    for (int i = 0; i < DRAWS; ++i) ++counts[Random::Range(3, 9)];
    // Range(3, 9) can give 3 to 8, which is six values, so each should come up about 10000 times,
    // give or take 1000.
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.begin()->first, 3);
    EXPECT_EQ(counts.rbegin()->first, 8);
    for (const auto& [value, count] : counts) EXPECT_NEAR(count, DRAWS / 6, DRAWS / 60) << value;
}

TEST(Random, EmptyOrReversedIntegerRangesGiveTheLowerBound) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The widest int range: its width does not fit in an int, and the upper bound must still be
    // left out.
    EXPECT_EQ(Random::Range(-2147483647 - 1, 2147483647) < 2147483647, true);
}

TEST(Random, FloatDrawsStayWithinBothBounds) {
    Random::Seed(11);
    // Each starts at the opposite end of the unit range, so the draws have to pull them apart.
    float low = 1, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const float value = Random::Range(-50.0f, 0.0f);
        ASSERT_GE(value, -50.0f);
        ASSERT_LE(value, 0.0f);
        const float unit = Random::Value();
        low = std::min(low, unit);
        high = std::max(high, unit);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
