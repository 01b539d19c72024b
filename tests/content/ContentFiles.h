#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"

namespace ContentCheck {

// The language folders the launcher can choose and the dictionaries each of them holds.
inline constexpr std::string_view LANGUAGE_FOLDERS[] = {"zh", "zht", "en"};
inline constexpr std::string_view DICTIONARIES[] = {"ZuvoText", "ScriptText", "UIPrefabText"};

using Dictionary = std::map<std::string, std::string, std::less<>>;

std::filesystem::path SourceRoot();
std::filesystem::path ContentPath(std::string_view relative);

// The whole file as bytes; throws, naming the file, when it cannot be read.
std::string ReadText(const std::filesystem::path& path);

// The object a JSON file holds; throws, naming the file, when it cannot be read or is no object.
KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> ReadObject(
    const std::filesystem::path& path);

// One dictionary of one language folder; throws, naming file and key, on a text that is not a
// string.
Dictionary ReadDictionary(std::string_view folder, std::string_view dictionary);

}  // namespace ContentCheck
