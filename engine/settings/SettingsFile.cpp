#include "engine/settings/SettingsFile.h"

namespace Engine {
namespace {

constexpr std::string_view Header = "ballsort settings 1";
constexpr std::string_view Footer = "end";

void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                out += c;
        }
    }
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\t') return std::nullopt;  // only ever written escaped
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case '0':
                out += '\0';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::string FormatSettingsFile(const SettingsEntries& entries) {
    std::string text;
    text += Header;
    text += '\n';
    for (const auto& [key, value] : entries) {
        AppendEscaped(text, key);
        text += '\t';
        AppendEscaped(text, value);
        text += '\n';
    }
    text += Footer;
    text += '\n';
    return text;
}

std::optional<SettingsEntries> ParseSettingsFile(std::string_view text, std::string& problem) {
    SettingsEntries entries;
    bool headerSeen = false;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            problem = "the file is cut off";
            return std::nullopt;
        }
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++lineNumber;

        if (!headerSeen) {
            if (line != Header) {
                problem = "it does not start with \"" + std::string(Header) + "\"";
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        if (line == Footer) {
            if (!text.empty()) {
                problem = "there is text after the end line";
                return std::nullopt;
            }
            return entries;
        }
        size_t tab = line.find('\t');
        std::optional<std::string> key =
            tab == std::string_view::npos ? std::nullopt : Unescaped(line.substr(0, tab));
        std::optional<std::string> value = key ? Unescaped(line.substr(tab + 1)) : std::nullopt;
        if (!value) {
            problem = "line " + std::to_string(lineNumber) + " is not an entry";
            return std::nullopt;
        }
        if (!entries.emplace(std::move(*key), std::move(*value)).second) {
            problem = "line " + std::to_string(lineNumber) + " repeats a key";
            return std::nullopt;
        }
    }
    problem = headerSeen ? "the file is cut off" : "the file is empty";
    return std::nullopt;
}

}  // namespace Engine
