/*
 * Converts an atlas index to JSON text and back. The writer emits every field, while the reader
 * accepts sprites without a page, border or pivot and fills in the defaults. Reading goes from the
 * format number to the pages and then to the sprites, whose page numbers are checked against the
 * pages just read. Whatever goes wrong while reading reaches the caller as a std::runtime_error.
 */
#include "tools/art/AtlasIndex.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ArtTools {

using nlohmann::ordered_json;

std::string WriteAtlasIndex(const AtlasIndex& index) {
    // Created as an array so that an atlas without sprites is written as [] and not as null.
    ordered_json sprites = ordered_json::array();
    for (const AtlasSprite& s : index.sprites) {
        sprites.push_back({
            {"name", s.name},
            {"page", s.page},
            {"x", s.x},
            {"y", s.y},
            {"w", s.w},
            {"h", s.h},
            {"border",
             {{"left", s.border.left},
              {"bottom", s.border.bottom},
              {"right", s.border.right},
              {"top", s.border.top}}},
            {"pivot", {{"x", s.pivot.x}, {"y", s.pivot.y}}},
        });
    }
    ordered_json pages = ordered_json::array();
    for (const AtlasPage& page : index.pages) {
        pages.push_back(
            {{"stripes", page.stripes}, {"width", page.width}, {"height", page.height}});
    }
    // ordered_json keeps keys in the order they are added, so the same index gives the same text
    // each time.
    const ordered_json document = {
        {"format", AtlasIndex::FORMAT},
        {"atlas", index.atlas},
        {"pages", pages},
        {"sprites", sprites},
    };
    return document.dump(1) + "\n";
}

AtlasIndex ReadAtlasIndex(std::string_view json) {
    try {
        const ordered_json document = ordered_json::parse(json);
        // Checked before anything else is read, since the remaining fields only have a known
        // meaning in this format. A missing number makes at() throw and ends up in the handler
        // below.
        if (document.at("format").get<int>() != AtlasIndex::FORMAT) {
            throw std::runtime_error("atlas index of an unknown format");
        }
        AtlasIndex index;
        index.atlas = document.at("atlas").get<std::string>();
        for (const ordered_json& p : document.at("pages")) {
            index.pages.push_back({p.at("stripes").get<std::vector<std::string>>(),
                                   p.at("width").get<int>(), p.at("height").get<int>()});
        }
        for (const ordered_json& s : document.at("sprites")) {
            AtlasSprite sprite;
            sprite.name = s.at("name").get<std::string>();
            // A sprite without a page number lies on the first page.
            sprite.page = s.value("page", 0);
            sprite.x = s.at("x").get<int>();
            sprite.y = s.at("y").get<int>();
            sprite.w = s.at("w").get<int>();
            sprite.h = s.at("h").get<int>();
            // The [] operator on a const object needs the key to exist, hence the test first.
            // Sides left out of a border count as 0.
            if (s.contains("border")) {
                const ordered_json& b = s["border"];
                sprite.border = {b.value("left", 0), b.value("bottom", 0), b.value("right", 0),
                                 b.value("top", 0)};
            }
            if (s.contains("pivot"))
                sprite.pivot = {s["pivot"].value("x", 0.5), s["pivot"].value("y", 0.5)};
            // The pages must already be read here. With two pages listed, 0 and 1 pass and 2 is
            // refused; with none, every sprite is refused.
            if (sprite.page < 0 || sprite.page >= static_cast<int>(index.pages.size())) {
                throw std::runtime_error("sprite " + sprite.name + " lies on page " +
                                         std::to_string(sprite.page) + ", which is not listed");
            }
            index.sprites.push_back(std::move(sprite));
        }
        return index;
    } catch (const nlohmann::json::exception& e) {
        // Catches only the JSON library's own errors, such as bad syntax, a missing key or a wrong
        // type. The std::runtime_errors thrown above are not of that type and pass through with
        // their message as it is.
        throw std::runtime_error(std::string("not an atlas index: ") + e.what());
    }
}

}  // namespace ArtTools
