#include "foundation/json/JSharedValues.h"

#include <cstddef>
#include <utility>

namespace KPlugin::Data::Json {

// Unions, so that the tokens are never destroyed: static objects may drop handles to them at exit.
// Made while the program is compiled, so that no thread can see one half made.
union JSharedValues::IntTokens {
    template <std::size_t... I>
    constexpr explicit IntTokens(std::index_sequence<I...>)
        : tokens{JInt(SMALLEST_INT + static_cast<std::int32_t>(I), JInt::Permanent())...} {}
    ~IntTokens() {}

    JInt tokens[LARGEST_INT - SMALLEST_INT + 1];
};

union JSharedValues::BoolTokens {
    constexpr BoolTokens()
        : tokens{JBool(false, JBool::Permanent()), JBool(true, JBool::Permanent())} {}
    ~BoolTokens() {}

    JBool tokens[2];
};

constinit JSharedValues::IntTokens JSharedValues::intTokens{
    std::make_index_sequence<LARGEST_INT - SMALLEST_INT + 1>{}};
constinit JSharedValues::BoolTokens JSharedValues::boolTokens;
constinit JInt* const JSharedValues::INTS = intTokens.tokens;
constinit JBool* const JSharedValues::BOOLS = boolTokens.tokens;

}  // namespace KPlugin::Data::Json
