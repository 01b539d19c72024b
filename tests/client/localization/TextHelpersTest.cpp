/*
 * Covers the free functions below the dictionaries: filling placeholders, converting line breaks,
 * scanning for scripts, and mapping languages to names, numbers, folders and cultures. They are
 * called directly with literal input, so no fixture or world is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/localization/LanguageEnum.h"
#include "client/localization/TextFormat.h"
#include "client/localization/TextScan.h"

namespace KPlugin::Localization {
namespace {

TEST(TextFormatTest, FillsPlaceholdersAndUnescapesBraces) {
    const std::vector<std::string> args{"7", "coins"};
    EXPECT_EQ(FormatText("{0} {1}, {0}!", args), "7 coins, 7!");
    // A doubled brace yields one literal brace and does not open a placeholder, so {{0}} becomes
    // {0} while the single-braced one is filled with 7.
    EXPECT_EQ(FormatText("{{0}} is {0}", args), "{0} is 7");
    EXPECT_EQ(FormatText("no placeholders", args), "no placeholders");
}

TEST(TextFormatTest, MismatchedPlaceholdersRaise) {
    const std::vector<std::string> one{"x"};
    // Only index 0 exists, so {1} is out of range. The others are lone or unclosed braces, or hold
    // something other than a plain index.
    for (const char* format : {"{1}", "{", "a}b", "{x}", "{}", "{-1}", "{0"}) {
        EXPECT_THROW(FormatText(format, one), TextFormatError) << format;
    }
}

TEST(TextScanTest, NewLinePlaceholderRoundTrip) {
    EXPECT_EQ(RecoverNewLine("A$$$B"), "A\r\nB");
    // The pair gives one placeholder, not two.
    EXPECT_EQ(ReplaceNewLine("a\r\nb\nc\rd"), "a$$$b$$$c$$$d");
    // Line feed before carriage return is not a pair, so each gives its own placeholder and six
    // dollar signs result.
    EXPECT_EQ(ReplaceNewLine("\n\r"), "$$$$$$");
}

TEST(TextScanTest, ScriptTests) {
    struct Case {
        const char* text;
        bool chinese;
        bool chineseOrEnglish;
    };
    // The Chinese range is inclusive at both ends. Latin letters count only for the second
    // function; digits and punctuation count for neither. The bytes E4 B8 80 encode U+4E00, so the
    // cut-short case lacks just the last one.
    for (const Case& c : std::vector<Case>{
             {"", false, false},
             {"123 !?", false, false},
             {"abc", false, true},
             {"一", true, true},            // U+4E00, the first of the range
             {"龥", true, true},            // U+9FA5, the last
             {"龦", false, false},          // U+9FA6, just past it
             {"こんにちは", false, false},  // kana are not ideographs
             {"Z金币", true, true},
             {"😀𠀀", false, false},       // four-byte characters, the ideograph past the range
             {"😀中", true, true},         // found after a four-byte character
             {"\xE4\xB8", false, false},  // cut short
             {"\xFF\xE4\xB8\x80", true, true},  // found after a bad byte
         }) {
        EXPECT_EQ(ContainChinese(c.text), c.chinese) << c.text;
        EXPECT_EQ(ContainChineseOrEnglish(c.text), c.chineseOrEnglish) << c.text;
    }
}

TEST(LanguageEnumTest, NamesNumbersFoldersAndCultures) {
    EXPECT_EQ(ParseLanguage("zht"), LanguageEnum::zht);
    EXPECT_EQ(ParseLanguage("2000"), LanguageEnum::en);
    // The whole text has to match, so 20x and a leading blank fail here. The trimming that
    // language.txt enjoys happens before this call.
    for (const char* text : {"", "ZH", "english", "1234", "20x", " en"}) {
        EXPECT_EQ(ParseLanguage(text), std::nullopt) << text;
    }
    EXPECT_EQ(LanguageName(LanguageEnum::unkonwn), "unkonwn");
    // The slash is part of the result, so it can be put straight in front of an asset name; the
    // empty path leaves the name unchanged.
    EXPECT_EQ(LanguagePath(LanguageEnum::jp), "jp/");
    EXPECT_EQ(LanguagePath(LanguageEnum::unkonwn), "");
    EXPECT_EQ(CultureInfos(LanguageEnum::kr), "ko-KR");
    EXPECT_EQ(CultureInfos(LanguageEnum::unkonwn), "en-US");
}

}  // namespace
}  // namespace KPlugin::Localization
