// JToken::Parse reads plain documents in a single pass of its own and leaves anything else to the
// token reader. Whatever the text, both must give the same tree (token classes included) or the
// same message; these texts sit at the edges of what the single pass takes.
#include <gtest/gtest.h>

#include <string>

#include "fuzz/json/JsonFuzzProperties.h"

namespace {

// The name becomes the tail of the gtest case name through the lambda that closes the table, so it
// must be unique there and made of letters and digits. The text is built from a plain literal,
// which ends at the first NUL byte.
struct Text {
    const char* name;
    std::string text;
};

// Nested(2) gives "[[]]": balanced brackets, so depth alone decides whether the text is accepted.
// The depth must not be negative, since it is converted to an unsigned length.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class JsonTreeBuilderTest : public ::testing::TestWithParam<Text> {};

// The property returns an empty string on agreement and a description otherwise, so a failure
// prints the difference next to the text. A malformed text passes when both ways refuse it with
// the same message.
TEST_P(JsonTreeBuilderTest, ParseGivesWhatTheTokenReaderGives) {
    EXPECT_EQ(JsonFuzz::ParseAgreesWithTheTokens(GetParam().text), "") << GetParam().text;
}

// Raw literals hand their backslashes to the parser; ordinary ones hold the byte itself, as the
// tab in RawTabInAString. The numbers sit on both sides of a limit: 2147483647 is the largest
// 32-bit whole and 2147483648 the next, 1e39 is past float, 1e309 past double, and 1e-400 is below
// the smallest double.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTreeBuilderTest,
    ::testing::Values(
        Text{"EveryKind", R"( {"a":1,"b":-2.5,"c":"x","d":[true,false,null],"e":{},"f":[]} )"},
        Text{"NineDigitWholes", "[999999999,-999999999,0,-0]"},
        Text{"WholesAtTheIntEdges", "[2147483647,-2147483648,2147483648,-2147483649]"},
        Text{"WholesAtTheLongEdges", "[9223372036854775807,-9223372036854775808]"},
        Text{"WholeBeyondSixtyFourBits", "[9223372036854775808]"},
        Text{"Fractions", "[0.1,1e3,1E-2,-1.5e+2,3.4e38,1e39,1e309,-1e309,1e-400]"},
        Text{"LeadingZero", "[01]"}, Text{"PointWithoutDigits", "[1.]"},
        Text{"ExponentWithoutDigits", "[1e]"}, Text{"LoneMinus", "[-]"},
        Text{"NumberAgainstALetter", "[1x]"}, Text{"NumberAtTheEnd", "[1"},
        Text{"RepeatedNames", R"({"a":1,"b":2,"a":3})"},
        Text{"Escapes", R"(["\u00e9\n\t\\\/\"", "\ud83d\ude00"])"},
        Text{"PlainRunBeforeAnEscape", R"(["plain \n"])"},
        Text{"PlainRunBeforeAWideCharacter", R"(["plain é"])"},
        Text{"EndAfterAPlainRunAndAnEscape", R"(["plain run\n)"},
        Text{"UnknownEscape", R"(["\q"])"}, Text{"BytesThatAreNotUtf8", "[\"a\xff\xfe b\"]"},
        Text{"SingleQuotes", "{'a':'b'}"}, Text{"RawTabInAString", "[\"a\tb\"]"},
        Text{"Comments", "/* c */{\"a\"://x\n1}"}, Text{"SlashThatIsNoComment", "[/x]"},
        Text{"ByteOrderMark", "\xEF\xBB\xBF{\"a\":1}"}, Text{"TrailingCommaInArray", "[1,]"},
        Text{"TrailingCommaInObject", R"({"a":1,})"}, Text{"MissingComma", "[1 2]"},
        Text{"MissingColon", R"({"a" 1})"}, Text{"NumberAsName", "{1:2}"},
        Text{"CrossedBrackets", "[}"}, Text{"EndInsideAValue", R"({"a":)"},
        Text{"TextAfterTheDocument", "{} trailing"}, Text{"TopLevelNumber", "123"},
        Text{"TopLevelNumberAndBlank", "123 "}, Text{"TopLevelWord", "true"}, Text{"Empty", ""},
        Text{"Blank", " \n\t "}, Text{"WordMisspelt", "[tru]"},
        Text{"DeepestAllowed", Nested(1000)}, Text{"OneLevelTooDeep", Nested(1001)}),
    [](const auto& named) { return std::string(named.param.name); });

}  // namespace
