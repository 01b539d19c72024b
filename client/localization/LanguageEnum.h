#pragma once
// The languages the game knows, with the resource folder and the culture each one selects.
#include <optional>
#include <string>
#include <string_view>

namespace KPlugin::Localization {

enum class LanguageEnum {
    unkonwn = 0,
    zh = 1000,
    zht = 1001,
    en = 2000,
    fr = 3000,
    vi = 4000,
    jp = 5000,
    kr = 6000,
    de = 7000,
    ru = 8000,
    pt = 9000,
    es = 10000,
    it = 20000,
    nl = 30000,
    th = 40000,
};

// The enumeration name ("zh", "unkonwn"); the number as text for a value outside the list.
std::string LanguageName(LanguageEnum language);

// The language a text names, by its enumeration name (exact case) or its number; nothing when it
// names none. Surrounding white space is the caller's business.
std::optional<LanguageEnum> ParseLanguage(std::string_view text);

// The resource folder prefix: the name followed by "/", empty for `unkonwn`.
std::string_view LanguagePath(LanguageEnum language);

// The culture name; "en-US" for `unkonwn`.
std::string_view CultureInfos(LanguageEnum language);

}  // namespace KPlugin::Localization
