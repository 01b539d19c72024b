/*
 * Turns a POSIX locale name into a language. DetectSystemLanguage picks the variable to read,
 * LanguageOfLocale cuts its value into a language code and qualifiers, and Chinese goes on to
 * ChineseOf, where the qualifiers choose the script. Letter case is ignored throughout.
 */
#include "engine/application/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Territories and scripts that write Chinese with traditional characters; every other region
// (the mainland, Singapore, Malaysia) writes simplified ones.
bool IsTraditionalChinese(std::string_view qualifier) {
    constexpr std::array traditional{"tw", "hk", "mo", "hant"};
    std::string lowered = Lowered(qualifier);
    // The array holds C strings, but each is compared with a std::string, so the text is compared
    // and not the address.
    return std::find(traditional.begin(), traditional.end(), lowered) != traditional.end();
}

// Takes what follows "zh" and its separator. For "Hant-CN" the first piece, "Hant", already
// decides; for "Hans-HK" the first does not match but "HK" does, so the result is traditional.
SystemLanguage ChineseOf(std::string_view rest) {
    if (rest.empty()) return SystemLanguage::Chinese;
    // Look at every qualifier: "zh-Hant-CN" is still traditional.
    while (!rest.empty()) {
        size_t end = rest.find_first_of("_-");
        // When no separator is left, end is npos and substr takes the whole remainder.
        if (IsTraditionalChinese(rest.substr(0, end))) return SystemLanguage::ChineseTraditional;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    // Reached when no qualifier matched, so "CN", "SG" and unknown ones all count as simplified.
    return SystemLanguage::ChineseSimplified;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown:
            return "Unknown";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Dutch:
            return "Dutch";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Thai:
            return "Thai";
        case SystemLanguage::Vietnamese:
            return "Vietnamese";
    }
    // The switch has no default, so a compiler can warn about an enumerator without a name; this
    // line answers for values outside the enum.
    return "Unknown";
}

// "pt_BR.UTF-8" loses its codeset, then splits into the code "pt" and the rest "BR", which only
// Chinese uses.
SystemLanguage LanguageOfLocale(std::string_view locale) {
    // The codeset and modifier never change the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    size_t split = locale.find_first_of("_-");
    std::string code = Lowered(locale.substr(0, split));
    std::string_view rest =
        split == std::string_view::npos ? std::string_view{} : locale.substr(split + 1);

    // Handled before the table because the code alone does not settle which Chinese value to
    // return.
    if (code == "zh") return ChineseOf(rest);
    constexpr std::array<std::pair<const char*, SystemLanguage>, 12> codes{{
        {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},
        {"nl", SystemLanguage::Dutch},
        {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},
        {"th", SystemLanguage::Thai},
        {"vi", SystemLanguage::Vietnamese},
    }};
    // The whole code must match, so a three-letter code such as "eng" is Unknown.
    for (const auto& [name, language] : codes)
        if (code == name) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage DetectSystemLanguage(const Environment& environment) {
    // The first variable with a value decides, even when its language is Unknown: LC_ALL=C with
    // LANG=fr_FR gives Unknown, not French.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto value = environment.Get(variable)) return LanguageOfLocale(*value);
    return SystemLanguage::Unknown;
}

}  // namespace Engine
