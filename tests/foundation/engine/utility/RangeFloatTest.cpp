// Range tests and draws.
#include "foundation/engine/utility/RangeFloat.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace RHVUtility {
namespace {

// Checks that a default range runs from 0 up to but not including 1, and that seeded draws stay
// within their bounds.
TEST(RangeFloatTest, TheLowerEndIsInsideTheUpperIsNot) {
    const RangeFloat unit;
    EXPECT_TRUE(unit.InsideRange(0));
    EXPECT_TRUE(unit.InsideRange(0.999f));
    EXPECT_FALSE(unit.InsideRange(1));
    EXPECT_FALSE(unit.InsideRange(-0.001f));

    Engine::Random::Seed(7);
    const RangeFloat range(2, 3);
    for (int i = 0; i < 200; ++i) {
        const float v = range.Random();
        ASSERT_GE(v, 2);
        // Unlike InsideRange, a draw may equal the upper end.
        ASSERT_LE(v, 3);
    }
    EXPECT_EQ(RangeFloat(4, 4).Random(), 4);
}

}  // namespace
}  // namespace RHVUtility
