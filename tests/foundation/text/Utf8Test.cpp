// Reading and writing UTF-8, with what every kind of broken byte reads as.
#include "foundation/text/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace KPlugin::Text {
namespace {

constexpr char32_t R = REPLACEMENT;

TEST(Utf8Test, DecodesCharactersOfEveryLengthAndReplacesEachBadByte) {
    struct Case {
        std::string bytes;
        std::u32string strict;  // surrogate halves refused
        // With surrogate halves kept, as JSON text reads; none when it reads as strictly.
        std::optional<std::u32string> kept;
    };
    constexpr std::nullopt_t same = std::nullopt;
    const Case cases[] = {
        {"", U"", same},
        {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"aé中😀", same},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", U"\U00010000\U0010FFFF", same},  // ends of 4 bytes
        {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF", U"\u0080\u07FF\u0800\uFFFF", same},
        {"a\xFFz", {U'a', R, U'z'}, same},
        {"\x80\xBF", {R, R}, same},                // continuations with no lead
        {"\xE4\xB8", {R, R}, same},                // three bytes cut short
        {"\xF0\x9F\x98", {R, R, R}, same},         // four bytes cut short
        {"\xF0\x9F\x98x", {R, R, R, U'x'}, same},  // four bytes broken before the end
        {"\xE4x", {R, U'x'}, same},
        {"\xC0\xAF", {R, R}, same},                // overlong '/'
        {"\xE0\x80\xAF", {R, R, R}, same},         // overlong in three bytes
        {"\xF0\x80\x80\xAF", {R, R, R, R}, same},  // overlong in four bytes
        {"\xF4\x90\x80\x80", {R, R, R, R}, same},  // beyond U+10FFFF
        {"\xF5\x80\x80\x80", {R, R, R, R}, same},  // a lead that cannot start UTF-8
        {"\xED\xA0\x80", {R, R, R}, U"\xD800"},    // a high surrogate half
        {"\xED\xBF\xBF"
         "a",
         {R, R, R, U'a'},
         U"\xDFFF"
         U"a"},  // a low one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(Decode(c.bytes), c.strict);
        EXPECT_EQ(Decode(c.bytes, Surrogates::Keep), c.kept.value_or(c.strict));
    }
}

TEST(Utf8Test, DecodingAtAnOffsetReportsTheBytesRead) {
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xFF";
    struct Case {
        std::size_t at;
        char32_t value;
        std::size_t length;
    };
    for (const Case& c : {Case{0, U'a', 1}, Case{1, U'é', 2}, Case{3, U'中', 3}, Case{6, U'😀', 4},
                          Case{7, R, 1}, Case{10, R, 1}}) {
        SCOPED_TRACE(c.at);
        const CodePoint code = DecodeAt(text, c.at);
        EXPECT_EQ(code.value, c.value);
        EXPECT_EQ(code.length, c.length);
    }
}

TEST(Utf8Test, EncodesWhatItDecodes) {
    const std::u32string text = U"a\u0080\u07FF\u0800中\uFFFF\U00010000😀\U0010FFFF";
    const std::string bytes = Encode(text);
    EXPECT_EQ(bytes,
              "a\xC2\x80\xDF\xBF\xE0\xA0\x80\xE4\xB8\xAD\xEF\xBF\xBF\xF0\x90\x80\x80"
              "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(Decode(bytes), text);
    // A surrogate half takes its three-byte form, which only the kept reading gives back.
    EXPECT_EQ(Encode(U"\xD800"), "\xED\xA0\x80");
    EXPECT_EQ(Decode(Encode(U"\xD800"), Surrogates::Keep), U"\xD800");
}

}  // namespace
}  // namespace KPlugin::Text
