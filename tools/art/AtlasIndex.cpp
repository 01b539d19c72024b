#include "tools/art/AtlasIndex.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ArtTools {

using nlohmann::ordered_json;

std::string WriteAtlasIndex(const AtlasIndex& index) {
    ordered_json sprites = ordered_json::array();
    for (const AtlasSprite& s : index.sprites) {
        sprites.push_back({
            {"name", s.name},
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
    const ordered_json document = {
        {"format", AtlasIndex::FORMAT}, {"atlas", index.atlas},   {"stripes", index.stripes},
        {"width", index.width},         {"height", index.height}, {"sprites", sprites},
    };
    return document.dump(1) + "\n";
}

AtlasIndex ReadAtlasIndex(std::string_view json) {
    try {
        const ordered_json document = ordered_json::parse(json);
        if (document.at("format").get<int>() != AtlasIndex::FORMAT) {
            throw std::runtime_error("atlas index of an unknown format");
        }
        AtlasIndex index;
        index.atlas = document.at("atlas").get<std::string>();
        index.stripes = document.at("stripes").get<std::vector<std::string>>();
        index.width = document.at("width").get<int>();
        index.height = document.at("height").get<int>();
        for (const ordered_json& s : document.at("sprites")) {
            AtlasSprite sprite;
            sprite.name = s.at("name").get<std::string>();
            sprite.x = s.at("x").get<int>();
            sprite.y = s.at("y").get<int>();
            sprite.w = s.at("w").get<int>();
            sprite.h = s.at("h").get<int>();
            if (s.contains("border")) {
                const ordered_json& b = s["border"];
                sprite.border = {b.value("left", 0), b.value("bottom", 0), b.value("right", 0),
                                 b.value("top", 0)};
            }
            if (s.contains("pivot"))
                sprite.pivot = {s["pivot"].value("x", 0.5), s["pivot"].value("y", 0.5)};
            index.sprites.push_back(std::move(sprite));
        }
        return index;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("not an atlas index: ") + e.what());
    }
}

}  // namespace ArtTools
