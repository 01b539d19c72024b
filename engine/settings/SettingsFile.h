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
#include <string>
#include <string_view>

namespace Engine {

using SettingsEntries = std::map<std::string, std::string, std::less<>>;

std::string FormatSettingsFile(const SettingsEntries& entries);

struct ParsedSettings {
    // Every intact entry line; none when the text is not a settings file of this version.
    SettingsEntries entries;
    // Empty for a complete file; otherwise why it is damaged (the first fault found).
    std::string problem;
};

// A damaged file (cut off, a broken line, a key twice) still gives every line that is whole: the
// first of two lines with one key, never a line cut short.
ParsedSettings ParseSettingsFile(std::string_view text);

}  // namespace Engine
