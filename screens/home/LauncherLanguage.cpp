/*
 * Parses the stored setting in lower case, so "ZHT" is looked up as "zht", and otherwise accepts
 * the device language only if the switch lists it.
 */
#include "screens/home/LauncherLanguage.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace UI {

using KPlugin::Localization::LanguageEnum;

KPlugin::Localization::LanguageEnum ChooseLanguage(std::string_view stored, LanguageEnum system) {
    std::string lower(stored);
    // The unsigned char parameter matters: tolower is undefined for negative values, which
    // non-ASCII bytes can be in a plain char.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::optional<LanguageEnum> chosen = KPlugin::Localization::ParseLanguage(lower);
    if (chosen && *chosen != LanguageEnum::unkonwn) return *chosen;
    switch (system) {
        case LanguageEnum::zh:
        case LanguageEnum::zht:
        case LanguageEnum::en:
            return system;
        default:
            return LanguageEnum::en;
    }
}

}  // namespace UI
