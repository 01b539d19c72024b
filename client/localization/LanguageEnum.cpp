/*
 * Answers each question about a language from one constant table that ties its enumerator to a
 * name, a folder prefix and a culture. Lookups by enumerator share Find and supply their own
 * fallback when there is no row, while ParseLanguage goes the other way, from text to enumerator.
 */
#include "client/localization/LanguageEnum.h"

#include <array>
#include <charconv>
#include <string>

namespace KPlugin::Localization {
namespace {

struct LanguageRow {
    LanguageEnum language;
    std::string_view name;
    std::string_view path;
    std::string_view culture;
};

// The views point at string literals, so what LanguagePath and CultureInfos return stays valid for
// the whole run. A new enumerator needs a row here, or ParseLanguage rejects it and its path is
// empty.
constexpr std::array<LanguageRow, 15> Languages{{
    {LanguageEnum::unkonwn, "unkonwn", "", "en-US"},
    {LanguageEnum::zh, "zh", "zh/", "zh-CN"},
    {LanguageEnum::zht, "zht", "zht/", "zh-TW"},
    {LanguageEnum::en, "en", "en/", "en-US"},
    {LanguageEnum::fr, "fr", "fr/", "fr-FR"},
    {LanguageEnum::vi, "vi", "vi/", "vi-VN"},
    {LanguageEnum::jp, "jp", "jp/", "ja-JP"},
    {LanguageEnum::kr, "kr", "kr/", "ko-KR"},
    {LanguageEnum::de, "de", "de/", "de-DE"},
    {LanguageEnum::ru, "ru", "ru/", "ru-RU"},
    {LanguageEnum::pt, "pt", "pt/", "pt-PT"},
    {LanguageEnum::es, "es", "es/", "es-ES"},
    {LanguageEnum::it, "it", "it/", "it-IT"},
    {LanguageEnum::nl, "nl", "nl/", "nl-NL"},
    {LanguageEnum::th, "th", "th/", "th-TH"},
}};

const LanguageRow* Find(LanguageEnum language) {
    for (const auto& row : Languages) {
        if (row.language == language) return &row;
    }
    return nullptr;
}

}  // namespace

std::string LanguageName(LanguageEnum language) {
    const LanguageRow* row = Find(language);
    return row ? std::string(row->name) : std::to_string(static_cast<int>(language));
}

std::optional<LanguageEnum> ParseLanguage(std::string_view text) {
    for (const auto& row : Languages) {
        if (row.name == text) return row.language;
    }
    // Names are tried first, then a whole decimal number: "1001" gives zht, "1001x" stops before
    // the end and gives nothing, and "1002" parses but has no row.
    int number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (Find(static_cast<LanguageEnum>(number)) == nullptr) return std::nullopt;
    return static_cast<LanguageEnum>(number);
}

std::string_view LanguagePath(LanguageEnum language) {
    const LanguageRow* row = Find(language);
    return row ? row->path : std::string_view();
}

std::string_view CultureInfos(LanguageEnum language) {
    const LanguageRow* row = Find(language);
    return row ? row->culture : std::string_view("en-US");
}

}  // namespace KPlugin::Localization
