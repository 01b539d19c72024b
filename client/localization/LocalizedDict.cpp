/*
 * Keeps the texts of the current language in one in-memory map. Load merges dictionary resources
 * into it, Localized reads from it, and UnLoad empties it. Entries stay as they were loaded when
 * the language changes, until they are replaced or cleared.
 */
#include "client/localization/LocalizedDict.h"

#include "client/localization/LResources.h"
#include "client/localization/TextFormat.h"
#include "client/localization/TextScan.h"
#include "engine/core/Log.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonException.h"

namespace KPlugin::Localization {

LocalizedDict& LocalizedDict::Ins() {
    static LocalizedDict dictionary;
    return dictionary;
}

void LocalizedDict::Load(std::string_view name) {
    const auto text = LResources::LoadText(name);
    if (!text) {
        Engine::Log::Error("没有找到当前语言对应的资源" + std::string(name));
        return;
    }
    const auto document = Data::Json::JObject::Parse(*text);
    if (!document)
        throw Data::Json::JsonException("the dictionary " + std::string(name) +
                                        " is not a JSON object");
    for (const std::string& key : document->Keys()) {
        // The value is read before the map is touched, so a member that fails to convert leaves
        // any entry already under its key as it was.
        std::string value = (*document)[key]->AsString();
        if (Dict.contains(key)) {
            Engine::Log::Error(
                FormatText("发现重复的key{0},将替换该key对应的值", std::span(&key, 1)));
        }
        Dict[key] = std::move(value);
    }
}

void LocalizedDict::UnLoad() { Dict.clear(); }

std::string LocalizedDict::Localized(std::string_view key,
                                     std::span<const std::string> arguments) const {
    const auto found = Dict.find(std::string(key));
    if (found != Dict.end()) {
        // Without arguments the text skips FormatText, so braces in it stay exactly as written,
        // doubled ones included. Line breaks are restored last, which means a "$$$" inside an
        // argument becomes one too.
        const std::string text =
            arguments.empty() ? found->second : FormatText(found->second, arguments);
        if (!text.empty()) return RecoverNewLine(text);
    }
    Engine::Log::Error("没有找到相应的本地化字符串:" + std::string(key));
    return std::string(key);
}

}  // namespace KPlugin::Localization
