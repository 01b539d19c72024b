#include "foundation/json/JsonNumbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace KPlugin::Data::Json {
namespace {

double ReadDecimal(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

// The C library's "%.*e" rounds the exact binary value, which is what the general format must
// print; the printed texts are compared as decimal values.
template <class T>
void ExpectRoundedToDigits(T value, int digits) {
    char reference[64];
    std::snprintf(reference, sizeof reference, "%.*e", digits - 1, static_cast<double>(value));
    const std::string printed = JsonNumbers::General(value);
    ASSERT_EQ(ReadDecimal(printed), ReadDecimal(reference)) << printed << " vs " << reference;
}

// Floats take a shortcut through their shortest digits; walk the whole float range in steps that
// touch every octave many times, subnormals included.
TEST(JsonNumbersTest, FloatsPrintTheirSevenDigitRounding) {
    for (std::uint64_t bits = 1; bits < 0x7F800000u; bits += 9973) {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        ExpectRoundedToDigits(value, 7);
        ExpectRoundedToDigits(-value, 7);
    }
}

TEST(JsonNumbersTest, DoublesPrintTheirFifteenDigitRounding) {
    for (std::uint64_t bits = 1; bits < 0x7FF0000000000000u;
         bits += 0x7FF0000000000000u / 400000 + 7) {
        ExpectRoundedToDigits(std::bit_cast<double>(bits), 15);
    }
    for (const double value :
         {0.1, 0.3, 1.0 / 3.0, 2.0 / 3.0, 123456789.123456789, 9.999999999999999e22}) {
        ExpectRoundedToDigits(value, 15);
    }
}

TEST(JsonNumbersTest, PrintsTheGeneralLayout) {
    EXPECT_EQ(JsonNumbers::General(1234567.0f), "1234567");
    EXPECT_EQ(JsonNumbers::General(0.0001f), "0.0001");
    EXPECT_EQ(JsonNumbers::General(0.00001f), "1E-05");
    EXPECT_EQ(JsonNumbers::General(1.5e-10), "1.5E-10");
    EXPECT_EQ(JsonNumbers::General(-1.5e100), "-1.5E+100");
    EXPECT_EQ(JsonNumbers::General(100.0f), "100");
    EXPECT_EQ(JsonNumbers::General(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(JsonNumbers::General(-std::numeric_limits<float>::infinity()), "-Infinity");
}

}  // namespace
}  // namespace KPlugin::Data::Json
