/*
 * Checks which language a locale name stands for and which environment variable gets to name the
 * locale. Both tests walk tables of inputs and expected results, and Environment::FromMap keeps
 * the machine's own settings out of it.
 */
#include "engine/application/SystemLanguage.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(SystemLanguage, LocaleNamesGiveTheirLanguage) {
    // Letter case, the encoding after the dot and the part after @ do not matter. Only Chinese is
    // split further: CN, SG and Hans give simplified, TW, HK and MO give traditional, and a bare
    // zh stays undivided. A script outranks a region, so zh-Hant-CN is traditional.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"EN_gb", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"pt_BR.utf8", SystemLanguage::Portuguese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"pl_PL.UTF-8", SystemLanguage::Unknown},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(SystemLanguageName(LanguageOfLocale(locale)), SystemLanguageName(language))
            << locale;
}

TEST(SystemLanguage, LcAllThenLcMessagesThenLang) {
    struct Case {
        std::map<std::string, std::string> variables;
        SystemLanguage expected;
    };
    // Each of the first three cases adds a stronger variable: French from LANG gives way to
    // Russian from LC_MESSAGES, and that to Korean from LC_ALL. With no usable variable the answer
    // is Unknown, not a default language.
    const Case cases[] = {
        {{{"LANG", "fr_FR"}}, SystemLanguage::French},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "ru_RU"}}, SystemLanguage::Russian},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "ru_RU"}, {"LC_ALL", "ko_KR"}},
         SystemLanguage::Korean},
        {{{"LANG", "fr_FR"}, {"LC_ALL", ""}}, SystemLanguage::French},  // empty counts as unset
        {{{"LC_CTYPE", "th_TH"}}, SystemLanguage::Unknown},             // not a language setting
        {{}, SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectSystemLanguage(Environment::FromMap(c.variables)), c.expected)
            << SystemLanguageName(c.expected);
}

}  // namespace
}  // namespace Engine
