#pragma once
// The current language: which resource folder localized lookups try first and which culture
// numbers are written in. Set once by the launcher; setting it again notifies OnLanguageChanged
// but reloading the dictionaries is the caller's business.
#include <functional>
#include <string>
#include <string_view>

#include "client/localization/LanguageEnum.h"

namespace KPlugin::Localization {

using LanguageChange = std::function<void(LanguageEnum oldLanguage, LanguageEnum newLanguage)>;

class Localization {
public:
    Localization() = delete;

    static LanguageEnum Language();
    // Logs it, makes its culture current and notifies OnLanguageChanged.
    static void SetLanguage(LanguageEnum language);
    static void Init(LanguageEnum language) { SetLanguage(language); }

    // The current language's folder prefix ("zh/"), empty for `unkonwn`.
    static std::string_view CurrentPath();
    static std::string ConvertAssetPath(std::string_view path);

    // The language named by the streamed "language.txt" when it names one, else the device's.
    static LanguageEnum SystemLang();

    static inline LanguageChange OnLanguageChanged;
};

}  // namespace KPlugin::Localization
