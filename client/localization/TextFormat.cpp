/*
 * Expands numbered placeholders in a single pass from left to right, throwing TextFormatError at
 * the first malformed one.
 */
#include "client/localization/TextFormat.h"

#include <charconv>

namespace KPlugin::Localization {
namespace {

[[noreturn]] void Fail(std::string_view format, std::string_view why) {
    throw TextFormatError("Input string was not in a correct format (" + std::string(why) +
                          "): " + std::string(format));
}

}  // namespace

// For example, "{{{0}}}" with the argument "x" gives "{x}": the first two braces become one, "{0}"
// becomes the argument, and the last two become one. Inserted arguments are not scanned again, so
// braces inside them are plain text. Arguments that no placeholder uses are ignored.
std::string FormatText(std::string_view format, std::span<const std::string> arguments) {
    std::string result;
    result.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result += '}';
                ++i;
                continue;
            }
            Fail(format, "lone '}'");
        }
        if (c != '{') {
            result += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) Fail(format, "unclosed '{'");
        const std::string_view index = format.substr(i + 1, close - i - 1);
        std::size_t position = 0;
        auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), position);
        // The whole span between the braces must be digits: "{}", "{-1}", "{ 0}" and "{0:N2}" all
        // fail here, as does a number too large for std::size_t.
        if (index.empty() || error != std::errc() || end != index.data() + index.size()) {
            Fail(format, "placeholder is not an argument number");
        }
        if (position >= arguments.size()) Fail(format, "placeholder beyond the arguments");
        result += arguments[position];
        // Continues after the closing brace, since the loop adds one.
        i = close;
    }
    return result;
}

}  // namespace KPlugin::Localization
