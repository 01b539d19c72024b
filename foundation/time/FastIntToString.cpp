/*
 * Answers small values by copying a ready text from a table and formats the others on each call.
 */
#include "foundation/time/FastIntToString.h"

#include "foundation/culture/NumberFormat.h"

#include <array>

namespace FastIntToString {
namespace {

constexpr int LOWEST = -100;
constexpr int HIGHEST = 100;

const std::array<std::string, HIGHEST - LOWEST + 1>& Table() {
    static const auto table = [] {
        std::array<std::string, HIGHEST - LOWEST + 1> texts;
        for (int value = LOWEST; value <= HIGHEST; ++value) {
            // Shifting by LOWEST makes the index start at zero: -100 is at 0, 0 at 100 and 100 at
            // 200. The lookup must use the same shift.
            texts[static_cast<std::size_t>(value - LOWEST)] =
                KPlugin::Culture::FormatInteger(value);
        }
        return texts;
    }();
    return table;
}

}  // namespace

std::string ToStringFast(int value) {
    if (value < LOWEST || value > HIGHEST) {
        return KPlugin::Culture::FormatInteger(value);
    }
    return Table()[static_cast<std::size_t>(value - LOWEST)];
}

}  // namespace FastIntToString
