/*
 * Holds the process-wide current language and works out which one to start with. SystemLang only
 * proposes a language, from a streamed file or else from the device; nothing changes until
 * SetLanguage is called with it. From then on CurrentPath and ConvertAssetPath build on the stored
 * value.
 */
#include "client/localization/Localization.h"

#include <cctype>

#include "engine/application/Application.h"
#include "engine/core/Log.h"
#include "foundation/culture/CultureInfo.h"
#include "net/resources/UResources.h"

namespace KPlugin::Localization {
namespace {

// Until SetLanguage runs, the folder prefix is therefore empty and ConvertAssetPath returns its
// path unchanged.
LanguageEnum current = LanguageEnum::unkonwn;

// Returns a view into the caller's text, which must outlive it. The cast to unsigned char is
// needed because std::isspace is undefined for negative values, which the bytes of UTF-8 text can
// be.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

LanguageEnum FromSystemLanguage(Engine::SystemLanguage language) {
    using Engine::SystemLanguage;
    // There is no default case; a value that matches none leaves the switch and ends as unkonwn,
    // as Unknown does.
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return LanguageEnum::zh;
        case SystemLanguage::ChineseTraditional:
            return LanguageEnum::zht;
        case SystemLanguage::English:
            return LanguageEnum::en;
        case SystemLanguage::French:
            return LanguageEnum::fr;
        case SystemLanguage::German:
            return LanguageEnum::de;
        case SystemLanguage::Italian:
            return LanguageEnum::it;
        case SystemLanguage::Japanese:
            return LanguageEnum::jp;
        case SystemLanguage::Korean:
            return LanguageEnum::kr;
        case SystemLanguage::Dutch:
            return LanguageEnum::nl;
        case SystemLanguage::Portuguese:
            return LanguageEnum::pt;
        case SystemLanguage::Russian:
            return LanguageEnum::ru;
        case SystemLanguage::Spanish:
            return LanguageEnum::es;
        case SystemLanguage::Thai:
            return LanguageEnum::th;
        case SystemLanguage::Vietnamese:
            return LanguageEnum::vi;
        case SystemLanguage::Unknown:
            break;
    }
    return LanguageEnum::unkonwn;
}

}  // namespace

LanguageEnum Localization::Language() { return current; }

void Localization::SetLanguage(LanguageEnum language) {
    Engine::Log::Info("设置语言:" + LanguageName(language));
    const LanguageEnum previous = current;
    // The language and the culture are both in place before the callback runs, so a listener that
    // looks up paths or formats numbers already gets the new ones. The callback also runs when the
    // language is the same as before.
    current = language;
    Culture::SetCurrentCulture(CultureInfos(language));
    if (OnLanguageChanged) OnLanguageChanged(previous, language);
}

std::string_view Localization::CurrentPath() { return LanguagePath(current); }

// Plain concatenation: with zh current, "ui/a.png" becomes "zh/ui/a.png". A path that already has
// the prefix would get a second one.
std::string Localization::ConvertAssetPath(std::string_view path) {
    return std::string(CurrentPath()) + std::string(path);
}

LanguageEnum Localization::SystemLang() {
    const auto file = Update::UResources::LoadStreamingAsset("language.txt");
    if (file->Result() == Engine::WebResult::Success) {
        const std::string_view text = Trimmed(file->Body());
        // Trimming lets a file that ends in a line break still match. Both "zht" and "1001" are
        // accepted, and "unkonwn" or "0" counts as named too, so it is returned without asking the
        // device.
        if (const auto named = ParseLanguage(text)) {
            Engine::Log::Info("使用StreamingAsset中的语言:" + std::string(text) + " => " +
                              LanguageName(*named));
            return *named;
        }
        // A build with a mistyped file still starts, in the player's own language.
        Engine::Log::Warning("[Localization] language.txt names no language (\"" +
                             std::string(text) + "\"); using the system language");
    }
    const Engine::SystemLanguage system = Engine::Application::Language();
    const LanguageEnum language = FromSystemLanguage(system);
    Engine::Log::Info(std::string("没有找到StreamingAsset中的语言,使用系统语言:") +
                      Engine::SystemLanguageName(system) + " => " + LanguageName(language));
    return language;
}

}  // namespace KPlugin::Localization
