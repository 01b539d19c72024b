#pragma once

#include <cstdint>
#include <type_traits>

#include "foundation/json/JBool.h"
#include "foundation/json/JNumber.h"

namespace KPlugin::Data::Json {

// The tokens the tree builder shares between the elements of a document's arrays: whole numbers
// from -128 to 1023, true and false. A table database is mostly arrays of small numbers, hundreds
// of thousands of them, and one token per value saves making and dropping a token per element.
// They are permanent (made once for the program, never counted), so any thread may hold them.
// Array elements have no name anyway; an object that is given one stores a copy of its own, which
// takes the member's name.
struct JSharedValues {
    static constexpr std::int32_t SMALLEST_INT = -128;
    static constexpr std::int32_t LARGEST_INT = 1023;

    // The shared token for value; absent outside the range. Handed out without reading it: a
    // permanent token's count never changes.
    static JRef<JToken> Int(std::int32_t value) {
        if (value < SMALLEST_INT || value > LARGEST_INT) {
            return nullptr;
        }
        return JRef<JToken>(&INTS[value - SMALLEST_INT], std::false_type());
    }
    static JRef<JToken> Bool(bool value) {
        return JRef<JToken>(&BOOLS[value ? 1 : 0], std::false_type());
    }

    // Whether token is one of these, told by its address alone: dropping a table's arrays then
    // never reads the shared tokens.
    static bool Holds(const JToken* token) {
        const auto address = reinterpret_cast<std::uintptr_t>(token);
        return address - reinterpret_cast<std::uintptr_t>(INTS) < INT_BYTES ||
               address - reinterpret_cast<std::uintptr_t>(BOOLS) < BOOL_BYTES;
    }

private:
    union IntTokens;
    union BoolTokens;
    static IntTokens intTokens;
    static BoolTokens boolTokens;

    static constexpr std::uintptr_t INT_BYTES = (LARGEST_INT - SMALLEST_INT + 1) * sizeof(JInt);
    static constexpr std::uintptr_t BOOL_BYTES = 2 * sizeof(JBool);

    static JInt* const INTS;
    static JBool* const BOOLS;
};

}  // namespace KPlugin::Data::Json
