#pragma once
// Composite formatting of localized texts: "{0}", "{1}", ... stand for the arguments, "{{" and
// "}}" for single braces. A text whose placeholders do not match its arguments is a mistake in
// the dictionaries and raises TextFormatError rather than showing a half-filled text.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace KPlugin::Localization {

class TextFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string FormatText(std::string_view format, std::span<const std::string> arguments);

}  // namespace KPlugin::Localization
