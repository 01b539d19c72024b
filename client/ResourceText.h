#pragma once
// Where the client's packaged texts come from: the table database "Data", the configuration
// "ClientConfig", the dictionaries ("zh/ScriptText"), and streamed files such as "language.txt".
//
// For now both read the packaged content folder (Engine::AppFolders::ContentPath). When the
// patch-aware resource lookup arrives, each body becomes its one call, so downloaded patches take
// effect with no change for the callers.
#include <optional>
#include <string>
#include <string_view>

namespace GameClient {

// A resource named without its extension ("Data", "zh/ScriptText"): the first of name.json,
// name.txt and name.bytes that exists. Nothing when there is none; a file that exists but cannot
// be read raises std::system_error.
std::optional<std::string> LoadTextResource(std::string_view path);

// A streamed file named with its extension, from the content folder's streaming assets.
std::optional<std::string> LoadStreamingAsset(std::string_view path);

}  // namespace GameClient
