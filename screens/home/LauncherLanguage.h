#pragma once
// The language the launcher starts in: the stored choice when it names a language, else the
// device's when the game has texts for it, else English.
#include <string_view>

#include "client/localization/LanguageEnum.h"

namespace UI {

// `stored` is the setting "lang" as text: a language name in any case ("ZHT") or its number
// ("2000"); anything else counts as no choice.
KPlugin::Localization::LanguageEnum ChooseLanguage(std::string_view stored,
                                                   KPlugin::Localization::LanguageEnum system);

}  // namespace UI
