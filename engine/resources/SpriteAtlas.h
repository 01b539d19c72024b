#pragma once
// A sprite sheet: one page and a JSON index naming rectangles on it. The atlas "UI" is the index
// Atlas/UI.json with its page beside it, stored as horizontal PNG stripes of the page's width, top
// to bottom (the files its "stripes" name), which decode in parallel:
//
//   {"format": 2, "atlas": "UI", "stripes": ["UI.0.png", "UI.1.png"], "width": 1024, "height": 512,
//    "sprites": [{"name": "Icon_Coin2", "x": 4, "y": 4, "w": 96, "h": 96,
//                 "border": {"left": 0, "bottom": 0, "right": 0, "top": 0},
//                 "pivot": {"x": 0.5, "y": 0.5}}, ...]}
//
// Rectangles are pixels from the page's top-left corner, y downwards; borders are nine-slice
// insets in pixels (absent: none); the pivot is a fraction of the sprite's size from its top-left
// corner (absent: the centre). "width" and "height" must be the page's own size. The art pipeline
// (tools/art) writes this format; docs/architecture/resources.md describes it for artists.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceLoader.h"
#include "engine/resources/Texture2D.h"

namespace Engine {

struct SpriteAtlas {
    static constexpr int FORMAT = 2;  // 1 had one PNG, "image"; it is refused

    std::string name;
    std::shared_ptr<const Texture2D> page;
    // In index order, names beside them. A sprite whose rectangle does not lie on the page is
    // null: one bad entry must not cost the whole sheet.
    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::vector<std::string> names;
};

template <>
struct ResourceLoader<SpriteAtlas> {
    static constexpr std::string_view Folder = "Atlas";
    static constexpr std::array<std::string_view, 1> Extensions{".json"};
    static std::shared_ptr<const SpriteAtlas> Read(const std::filesystem::path& index,
                                                   const LoadContext& context);
};

}  // namespace Engine
