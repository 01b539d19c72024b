#pragma once
// The text form of the stored settings file, one entry a line:
//
//   ballsort settings 1
//   <key>\t<value>
//   ...
//   end
//
// Entries are sorted by key. In keys and values a backslash, tab, line feed, carriage return and
// NUL are written as \\, \t, \n, \r and \0; every other byte (UTF-8 included) stands as it is.
// The closing "end" line tells a complete file from a cut one.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using SettingsEntries = std::map<std::string, std::string, std::less<>>;

std::string FormatSettingsFile(const SettingsEntries& entries);

// Nothing when the text is not a complete settings file of this version; `problem` then says why.
std::optional<SettingsEntries> ParseSettingsFile(std::string_view text, std::string& problem);

}  // namespace Engine
