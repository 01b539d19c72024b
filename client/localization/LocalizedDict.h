#pragma once
// The texts of the current language, by key, filled from the dictionary resources. All
// dictionaries go into one map, so a key lives in exactly one of them.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace KPlugin::Localization {

class LocalizedDict {
public:
    static LocalizedDict& Ins();

    // Adds every member of the dictionary resource (a JSON object of texts) through the localized
    // lookup. A missing resource is logged and skipped; a resource that is not a JSON object of
    // texts raises, keeping the entries added before. A key already present is replaced, and
    // logged, because two dictionaries should never share one.
    void Load(std::string_view name);
    void UnLoad();

    // The key's text, filled with the arguments ("{0}", "{1}", ...) when there are any, each
    // "$$$" as a line break. A missing key, an empty text, or a text whose placeholders do not fit
    // the arguments (a stray brace, "{1}" with one argument) is logged and gives the key itself.
    std::string Localized(std::string_view key, std::span<const std::string> arguments = {}) const;

    std::unordered_map<std::string, std::string> Dict;
};

}  // namespace KPlugin::Localization
