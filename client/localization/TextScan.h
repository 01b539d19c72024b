#pragma once
// Line-break placeholders and script tests for localized texts. Dictionaries store a line break
// as "$$$" so that each text stays on one line of its file.
#include <string>
#include <string_view>

namespace KPlugin::Localization {

inline constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";

// Every "$$$" becomes a carriage return and line feed.
std::string RecoverNewLine(std::string_view text);
// Every CR LF, then every lone CR, then every lone LF becomes one "$$$".
std::string ReplaceNewLine(std::string_view text);

// Holds a CJK unified ideograph from U+4E00 to U+9FA5 (in valid UTF-8).
bool ContainChinese(std::string_view text);
// Holds such an ideograph or a Latin letter a-z, A-Z.
bool ContainChineseOrEnglish(std::string_view text);

}  // namespace KPlugin::Localization
