/*
 * Pins how the pull reader splits JSON text into tokens, which values it attaches, and how it
 * fails. Each Read advances by one token, after which Token and Value describe it; a false result
 * means the document is over or never began. Tables of cases drive most of the tests: numbers and
 * strings are wrapped in an array by ReadElement, while malformed texts are read until they throw.
 * The exact messages matter, as they separate a misplaced token, a bad character, a whole number
 * out of range and input that stops too early.
 */
#include "foundation/json/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/json/JsonException.h"
#include "tests/foundation/json/ThrownMessage.h"

namespace KPlugin::Data::Json {
namespace {

// Keeps only the token kinds, for tests that count them; an exception from Read passes on to the
// caller.
std::vector<JsonToken> ReadAll(std::string_view text) {
    JsonReader reader(text);
    std::vector<JsonToken> tokens;
    while (reader.Read()) {
        tokens.push_back(reader.Token());
    }
    return tokens;
}

// The single value of "[text ]".
JsonReader ReadElement(const std::string& text) {
    // Static so that the text outlives this call, since the reader is returned and used
    // afterwards. The next call overwrites it, so finish with one reader before asking for
    // another.
    static std::string document;
    document = "[" + text + " ]";
    JsonReader reader(document);
    // The first Read takes the opening bracket, the second the value. Their results are not
    // checked here, so callers compare the token themselves.
    reader.Read();
    reader.Read();
    return reader;
}

TEST(JsonReaderTest, DeliversTheTokensOfADocumentInOrder) {
    JsonReader reader(R"({"a": [1, "x", true, false, null], "b": {}})");
    using T = JsonToken;
    // Tokens that carry no value are paired with an empty JsonValue, which also checks that
    // nothing is left over from the token before.
    const std::vector<std::pair<T, JsonValue>> expected = {
        {T::ObjectStart, {}}, {T::PropertyName, "a"}, {T::ArrayStart, {}},  {T::Int, 1},
        {T::String, "x"},     {T::Boolean, true},     {T::Boolean, false},  {T::Null, {}},
        {T::ArrayEnd, {}},    {T::PropertyName, "b"}, {T::ObjectStart, {}}, {T::ObjectEnd, {}},
        {T::ObjectEnd, {}},
    };
    for (const auto& [token, value] : expected) {
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(reader.Token(), token);
        EXPECT_EQ(reader.Value(), value);
    }
    // The end is stable: the token resets to None and further calls keep returning false.
    EXPECT_FALSE(reader.Read());
    EXPECT_EQ(reader.Token(), JsonToken::None);
    EXPECT_FALSE(reader.Read());
}

// The value must have the right type as well as the right number, because JsonValue is a variant
// and compares unequal when the alternatives differ.
struct NumberCase {
    std::string text;
    JsonToken token;
    JsonValue value;
};

class JsonReaderNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(JsonReaderNumberTest, ClassifiesTheNumber) {
    JsonReader reader = ReadElement(GetParam().text);
    EXPECT_EQ(reader.Token(), GetParam().token);
    EXPECT_EQ(reader.Value(), GetParam().value);
}

// Whole numbers take the narrowest type that holds them: 2147483647 is an Int, and -2147483649,
// one below the int minimum, is a Long. Numbers with a fraction or exponent become Float unless
// they overflow it: 3.5e38 is above the float maximum of about 3.4e38 and stays Double, but 1e-50
// is merely too small and becomes a Float zero. The smallest Long comes from numeric_limits
// because C++ has no negative literals and 9223372036854775808 alone doesn't fit.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonReaderNumberTest,
    testing::Values(
        NumberCase{"1", JsonToken::Int, 1}, NumberCase{"-0", JsonToken::Int, 0},
        NumberCase{"2147483647", JsonToken::Int, 2147483647},
        NumberCase{"-2147483649", JsonToken::Long, std::int64_t(-2147483649LL)},
        NumberCase{"3000000000", JsonToken::Long, std::int64_t(3000000000LL)},
        NumberCase{"9223372036854775807", JsonToken::Long, std::int64_t(9223372036854775807LL)},
        NumberCase{"-9223372036854775808", JsonToken::Long,
                   std::numeric_limits<std::int64_t>::min()},
        // Fractions and exponents narrow to floats, the stored form of every file.
        NumberCase{"2.5", JsonToken::Float, 2.5f}, NumberCase{"0.1", JsonToken::Float, 0.1f},
        NumberCase{"2.0", JsonToken::Float, 2.0f}, NumberCase{"1e2", JsonToken::Float, 100.0f},
        NumberCase{"1E10", JsonToken::Float, 1e10f},
        NumberCase{"-1.5e-3", JsonToken::Float, -1.5e-3f},
        NumberCase{"1e-50", JsonToken::Float, 0.0f},
        NumberCase{"3.5e38", JsonToken::Double, 3.5e38},
        NumberCase{"1e300", JsonToken::Double, 1e300}, NumberCase{"1e-400", JsonToken::Float, 0.0f},
        // Past the double range the nearest value is an infinity, never a made-up 0.
        NumberCase{"1e309", JsonToken::Double, std::numeric_limits<double>::infinity()},
        NumberCase{"-1e999", JsonToken::Double, -std::numeric_limits<double>::infinity()},
        NumberCase{"123456789012345678901.0", JsonToken::Float, 123456789012345678901.0f}));

TEST(JsonReaderTest, KeepsTheSignOfNegativeZeroFractions) {
    JsonReader reader = ReadElement("-0.0");
    ASSERT_EQ(reader.Token(), JsonToken::Float);
    // Comparing values would not do, as -0.0f equals 0.0f; only the sign bit shows the difference.
    // The whole number "-0" has no such sign and reads as Int 0.
    EXPECT_TRUE(std::signbit(std::get<float>(reader.Value())));
}

TEST(JsonReaderTest, ReadsSingleQuotedStringsAndSkipsComments) {
    // Comments stand before the document, after a colon and between a name and its colon. Either
    // quote may delimit a string, and the other kind then needs no escape inside it.
    JsonReader reader(
        "/* lead */ {'a': // to the end of the line\n 'it\\'s', \"b\" /**/ : 'say \"hi\"'}");
    // The empty entries at both ends are the object's start and end; the comments yield no entry
    // at all.
    const std::vector<JsonValue> expected = {{}, "a", "it's", "b", "say \"hi\"", {}};
    for (const JsonValue& value : expected) {
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(reader.Value(), value);
    }
}

// The json field includes its own quotes; the text field holds the expected UTF-8 bytes.
struct StringCase {
    std::string json;
    std::string text;
};

class JsonReaderStringTest : public testing::TestWithParam<StringCase> {};

TEST_P(JsonReaderStringTest, Unescapes) {
    JsonReader reader = ReadElement(GetParam().json);
    ASSERT_EQ(reader.Token(), JsonToken::String);
    EXPECT_EQ(std::get<std::string>(reader.Value()), GetParam().text);
}

// The surrogate pair works out as 0x10000 + (0x3D << 10) + 0x200 = U+1F600, stored in four bytes.
// Broken UTF-8 gives one U+FFFD per bad byte, so the cut-off sequence E4 B8 turns into two, while
// a correctly encoded U+FFFD passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Strings, JsonReaderStringTest,
    testing::Values(
        StringCase{R"("\"\'\/\\\b\f\n\r\t")", "\"'/\\\b\f\n\r\t"},
        StringCase{"\"raw\ttab\nline\"", "raw\ttab\nline"}, StringCase{R"("\u00e9\u00C9")", "éÉ"},
        StringCase{R"("\u4e2d")", "中"}, StringCase{"\"中文\"", "中文"},
        // A pair of escaped surrogates is one character.
        StringCase{R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        // An unpaired half is kept in generalised UTF-8 so that it prints back alike.
        StringCase{R"("\ud83dx")", "\xED\xA0\xBDx"}, StringCase{R"("\ude00")", "\xED\xB8\x80"},
        // Bytes that are not UTF-8 read as U+FFFD, as decoding the file would give.
        StringCase{"\"a\xFF\xC3\"", "a\uFFFD\uFFFD"}, StringCase{"\"\xE4\xB8\"", "\uFFFD\uFFFD"},
        StringCase{"\"\xEF\xBF\xBD\"", "\uFFFD"}));

struct MalformedCase {
    std::string text;
    std::string message;
};

class JsonReaderMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(JsonReaderMalformedTest, Throws) {
    // Reads to the end because the error may follow several good tokens, as with the 2 in "[1 2]".
    EXPECT_EQ(ThrownMessage<JsonException>([&] {
                  JsonReader reader(GetParam().text);
                  while (reader.Read()) {}
              }),
              GetParam().message);
}

// The characters are fine here but stand in the wrong place. Punctuation is reported by its
// character code, such as 93 for a closing bracket, and numbers and words by a name. A string is
// reported as 34, the double quote, even when it opens with a single one. "5 " fails because the
// blank completes the number; a bare "5" ends first and reads as nothing.
INSTANTIATE_TEST_SUITE_P(
    Grammar, JsonReaderMalformedTest,
    testing::Values(MalformedCase{"[1,]", "Invalid token '93' in input string"},
                    MalformedCase{"[1 2]", "Invalid token 'Number' in input string"},
                    MalformedCase{"{\"a\" 1}", "Invalid token 'Number' in input string"},
                    MalformedCase{"{\"a\":1 \"b\":2}", "Invalid token '34' in input string"},
                    MalformedCase{"{,}", "Invalid token '44' in input string"},
                    MalformedCase{"[:]", "Invalid token '58' in input string"},
                    MalformedCase{"[}", "Invalid token '125' in input string"},
                    MalformedCase{"{true:1}", "Invalid token 'True' in input string"},
                    MalformedCase{"\"top\"", "Invalid token '34' in input string"},
                    MalformedCase{"'top", "Invalid token '34' in input string"},
                    MalformedCase{"true", "Invalid token 'True' in input string"},
                    MalformedCase{"false", "Invalid token 'False' in input string"},
                    MalformedCase{"null", "Invalid token 'Null' in input string"},
                    MalformedCase{"5 ", "Invalid token 'Number' in input string"},
                    MalformedCase{"]", "Invalid token '93' in input string"}));

// These fail inside a token, at the first character that can't continue it: after a leading 0 no
// digit may follow, and a word must be spelled out in lower case. A number must be followed
// directly by something that can end it, so a colon or a comment touching it is refused, though a
// comment is skipped elsewhere. A character outside ASCII is reported whole, not by its first
// byte.
INSTANTIATE_TEST_SUITE_P(
    Characters, JsonReaderMalformedTest,
    testing::Values(MalformedCase{"[01]", "Invalid character '1' in input string"},
                    MalformedCase{"[+1]", "Invalid character '+' in input string"},
                    MalformedCase{"[.5]", "Invalid character '.' in input string"},
                    MalformedCase{"[-]", "Invalid character ']' in input string"},
                    MalformedCase{"[1.]", "Invalid character ']' in input string"},
                    MalformedCase{"[1e]", "Invalid character ']' in input string"},
                    MalformedCase{"[1x]", "Invalid character 'x' in input string"},
                    MalformedCase{"{\"a\":1:2}", "Invalid character ':' in input string"},
                    MalformedCase{"[1/**/]", "Invalid character '/' in input string"},
                    MalformedCase{"[tru]", "Invalid character ']' in input string"},
                    MalformedCase{"[True]", "Invalid character 'T' in input string"},
                    MalformedCase{"[\"\\x\"]", "Invalid character 'x' in input string"},
                    MalformedCase{"[\"\\u12g4\"]", "Invalid character 'g' in input string"},
                    MalformedCase{"[/x]", "Invalid character 'x' in input string"},
                    MalformedCase{"[é]", "Invalid character 'é' in input string"},
                    MalformedCase{"x", "Invalid character 'x' in input string"}));

// One rule on both sides of 2^64: a whole number no token can hold is refused by name.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, JsonReaderMalformedTest,
    testing::Values(MalformedCase{"[9223372036854775808]",
                                  "Whole number 9223372036854775808 is outside the 64-bit range"},
                    MalformedCase{"[18446744073709551615]",
                                  "Whole number 18446744073709551615 is outside the 64-bit range"},
                    MalformedCase{"[18446744073709551616]",
                                  "Whole number 18446744073709551616 is outside the 64-bit range"},
                    MalformedCase{
                        "[-9223372036854775809]",
                        "Whole number -9223372036854775809 is outside the 64-bit range"}));

// Once a bracket or brace is open, running out of text is an error wherever it happens: between
// tokens, in a string, an escape, a word or a comment.
INSTANTIATE_TEST_SUITE_P(
    Unfinished, JsonReaderMalformedTest,
    testing::Values(MalformedCase{"{\"a\":1", "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"[1", "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"[\"abc", "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"[\"\\u12", "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"[tr", "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"[ /* open", "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"{\"a\"", "Input doesn't evaluate to proper JSON text"}));

TEST(JsonReaderTest, TextWithoutATokenReadsAsNothing) {
    // Outside any bracket or brace the same kind of break is no error: a cut-off word, a lone
    // slash or an open comment gives false from the first Read.
    for (const char* text :
         {"", " \t\r\n\v\f", "5", "-12.5", "// only a comment", "/* open", "tr", "/"}) {
        JsonReader reader(text);
        EXPECT_FALSE(reader.Read()) << text;
        EXPECT_EQ(reader.Token(), JsonToken::None) << text;
    }
}

// Four tokens are the two brackets and the two numbers, so neither the mark nor the unusual blanks
// produce one.
TEST(JsonReaderTest, TakesWhatStrictJsonRefusesButFilesCarry) {
    // A byte-order mark before the document, vertical tab and form feed between tokens.
    EXPECT_EQ(ReadAll("\xEF\xBB\xBF[1,\v2\f]").size(), 4u);
    // Raw control characters inside a string are its text.
    JsonReader reader = ReadElement("\"a\x01\x1F\x7F\fb\"");
    ASSERT_EQ(reader.Token(), JsonToken::String);
    // The last escape is a form feed followed by the letter b.
    EXPECT_EQ(std::get<std::string>(reader.Value()), "a\x01\x1F\x7F\fb");
    // Only at the start: anywhere else the mark is an invalid character.
    EXPECT_EQ(ThrownMessage<JsonException>([] { ReadAll("[\xEF\xBB\xBF]"); }),
              "Invalid character '\xEF\xBB\xBF' in input string");
}

TEST(JsonReaderTest, NeverReadsPastTheDocument) {
    // Two tokens are the braces. The stray brackets and the unclosed quote after them would throw
    // if they were read.
    EXPECT_EQ(ReadAll("{} trailing ]] garbage \"").size(), 2u);
}

TEST(JsonReaderTest, RefusesNestingDeeperThanAThousandLevels) {
    // A thousand opening and a thousand closing brackets give 2000 tokens, exactly at the limit.
    // The 1001 brackets below are never closed either, so the message shows that the depth check
    // comes before the end of the input is noticed.
    const std::string deepest = std::string(1000, '[') + std::string(1000, ']');
    EXPECT_EQ(ReadAll(deepest).size(), 2000u);
    EXPECT_EQ(ThrownMessage<JsonException>([] { ReadAll(std::string(1001, '[')); }),
              "Input nests deeper than 1000 levels");
}

}  // namespace
}  // namespace KPlugin::Data::Json
