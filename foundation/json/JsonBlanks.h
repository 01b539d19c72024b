#pragma once

#include <string_view>

namespace KPlugin::Data::Json {

// White space between JSON tokens and around number and bool texts: space, tab, line feed,
// vertical tab, form feed and carriage return.
constexpr bool IsJsonBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::string_view TrimJsonBlanks(std::string_view text) {
    while (!text.empty() && IsJsonBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsJsonBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace KPlugin::Data::Json
