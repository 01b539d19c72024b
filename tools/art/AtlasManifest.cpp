/*
 * Parses the two kinds of text that describe an atlas's sprites: a tab-separated manifest and a
 * JSON sidecar. Both readers work on text already in memory and open none of the files named in
 * it. They check the form only; whether borders fit their sprite is left to BuildAtlas, which
 * knows the pixel sizes.
 */
#include "tools/art/AtlasManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

namespace ArtTools {
namespace {

// Returns one field more than there are tabs, keeping empty ones: an empty line gives one empty
// field, and a trailing tab adds an empty field at the end.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

void RefuseUnknownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                       const std::string& where) {
    // Must come before the loop, because items() would also walk an array, with its positions as
    // keys.
    if (!object.is_object()) throw std::runtime_error(where + " must be a JSON object");
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw std::runtime_error(where + " has an unknown key \"" + key + "\"");
        }
    }
}

// An empty name passes, as all_of holds for no characters, and means the main page. Dots and
// slashes are refused, so a group cannot change the extension or folder of the file named after
// it.
bool IsPageName(const std::string& page) {
    return std::all_of(page.begin(), page.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

}  // namespace

std::vector<ManifestEntry> ReadManifest(std::string_view text) {
    std::vector<ManifestEntry> entries;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank lines as well, so the number in an error matches what an editor shows.
        ++number;
        // getline leaves the carriage return of a Windows line ending, which would otherwise
        // become part of the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields = SplitTabs(line);
        // Fills up missing fields but never drops surplus ones, so the check for more than four
        // still works. "Icon", tab, "icon.png" becomes four fields, the last two empty: no
        // sidecar, main page.
        fields.resize(std::max<std::size_t>(fields.size(), 4));
        if (fields.size() > 4 || fields[0].empty() || fields[1].empty() || !IsPageName(fields[3])) {
            throw std::runtime_error("manifest line " + std::to_string(number) +
                                     " is not \"name<TAB>png[<TAB>sidecar[<TAB>page]]\"");
        }
        entries.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return entries;
}

SpriteLayout ReadSidecar(std::string_view json) {
    try {
        const nlohmann::json document = nlohmann::json::parse(json);
        RefuseUnknownKeys(document, {"border", "pivot"}, "the sidecar");
        SpriteLayout layout;
        if (document.contains("border")) {
            const nlohmann::json& b = document["border"];
            // The outer check sees only the top-level keys, so each nested object needs its own.
            RefuseUnknownKeys(b, {"left", "bottom", "right", "top"}, "\"border\"");
            layout.border = {b.value("left", 0), b.value("bottom", 0), b.value("right", 0),
                             b.value("top", 0)};
        }
        if (document.contains("pivot")) {
            const nlohmann::json& p = document["pivot"];
            RefuseUnknownKeys(p, {"x", "y"}, "\"pivot\"");
            layout.pivot = {p.value("x", 0.5), p.value("y", 0.5)};
        }
        return layout;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("not a sprite sidecar: ") + e.what());
    }
}

}  // namespace ArtTools
