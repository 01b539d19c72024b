#pragma once
// The language the player's desktop is set to, read from the POSIX locale variables.
#include <string_view>

#include "engine/application/Environment.h"

namespace Engine {

// Chinese without a region says nothing about the script, so it stays apart from the two scripts.
enum class SystemLanguage {
    Unknown,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Dutch,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Vietnamese,
};

const char* SystemLanguageName(SystemLanguage language);

// A locale name such as "zh_TW.UTF-8", "pt_BR", "de_DE@euro" or "zh-Hant-HK". "C", "POSIX" and
// languages outside the list are Unknown.
SystemLanguage LanguageOfLocale(std::string_view locale);

// LC_ALL wins over LC_MESSAGES, which wins over LANG, as in any POSIX program.
SystemLanguage DetectSystemLanguage(const Environment& environment);

}  // namespace Engine
