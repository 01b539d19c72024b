#include "tools/levels/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace LevelTools {
namespace {

// The published SplitMix64 outputs for seed 0: the packaged levels depend on this exact stream.
TEST(SplitMix64Test, FollowsTheReferenceStream) {
    SplitMix64 random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Full);
}

TEST(SplitMix64Test, BelowStaysInRangeAndReachesEveryValue) {
    SplitMix64 random(12345);
    std::array<int, 7> hits{};
    for (int i = 0; i < 7000; ++i) {
        const std::uint32_t draw = random.Below(7);
        ASSERT_LT(draw, 7u);
        ++hits[draw];
    }
    for (int count : hits) EXPECT_GT(count, 850);
    EXPECT_EQ(random.Below(1), 0u);
    EXPECT_THROW(random.Below(0), std::invalid_argument);
}

}  // namespace
}  // namespace LevelTools
