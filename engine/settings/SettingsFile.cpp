#include "engine/settings/SettingsFile.h"

#include <optional>

namespace Engine {
namespace {

constexpr std::string_view HEADER = "ballsort settings 1";
constexpr std::string_view FOOTER = "end";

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
    text += HEADER;
    text += '\n';
    for (const auto& [key, value] : entries) {
        AppendEscaped(text, key);
        text += '\t';
        AppendEscaped(text, value);
        text += '\n';
    }
    text += FOOTER;
    text += '\n';
    return text;
}

ParsedSettings ParseSettingsFile(std::string_view text) {
    ParsedSettings parsed;
    const auto fault = [&parsed](std::string problem) {
        if (parsed.problem.empty()) parsed.problem = std::move(problem);
    };
    bool headerSeen = false;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        if (end == std::string_view::npos) break;  // a last line cut short
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++lineNumber;

        if (!headerSeen) {
            if (line != HEADER) {
                fault("it does not start with \"" + std::string(HEADER) + "\"");
                return parsed;
            }
            headerSeen = true;
            continue;
        }
        if (line == FOOTER) {
            if (!text.empty()) fault("there is text after the end line");
            return parsed;
        }
        size_t tab = line.find('\t');
        std::optional<std::string> key =
            tab == std::string_view::npos ? std::nullopt : Unescaped(line.substr(0, tab));
        std::optional<std::string> value = key ? Unescaped(line.substr(tab + 1)) : std::nullopt;
        if (!value) {
            fault("line " + std::to_string(lineNumber) + " is not an entry");
            continue;
        }
        if (!parsed.entries.emplace(std::move(*key), std::move(*value)).second)
            fault("line " + std::to_string(lineNumber) + " repeats a key");
    }
    fault(headerSeen ? "the file is cut off" : "the file is empty");
    return parsed;
}

}  // namespace Engine
