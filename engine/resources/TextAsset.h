#pragma once
// Plain text resources ("ClientConfig", "WordFilter", "zh/ScriptText") and parsed JSON documents
// ("Data"). A text resource may be packaged as .json, .txt or .bytes; JSON only as .json.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/ResourceLoader.h"
#include "foundation/json/JToken.h"

namespace Engine {

struct TextAsset {
    std::string text;  // the file's bytes as they are
};

struct JsonAsset {
    KPlugin::Data::Json::JRef<KPlugin::Data::Json::JToken> root;
};

template <>
struct ResourceLoader<TextAsset> {
    static constexpr std::string_view Folder = "";
    static constexpr std::array<std::string_view, 3> Extensions{".json", ".txt", ".bytes"};
    static std::shared_ptr<const TextAsset> Read(const std::filesystem::path& file,
                                                 const LoadContext& context);
};

template <>
struct ResourceLoader<JsonAsset> {
    static constexpr std::string_view Folder = "";
    static constexpr std::array<std::string_view, 1> Extensions{".json"};
    static std::shared_ptr<const JsonAsset> Read(const std::filesystem::path& file,
                                                 const LoadContext& context);
};

}  // namespace Engine
