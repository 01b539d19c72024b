#pragma once
// A sprite sheet: pages and a JSON index naming rectangles on them. The atlas "UI" is the index
// Atlas/UI.json with its pages beside it, each one packed picture or horizontal PNG stripes of the
// page's width, top to bottom (the files its "stripes" name):
//
//   {"format": 3, "atlas": "UI",
//    "pages": [{"stripes": ["UI.pix"], "width": 1024, "height": 512},
//              {"stripes": ["UI.Wheel.0.png", "UI.Wheel.1.png"], "width": 728, "height": 940}],
//    "sprites": [{"name": "Icon_Coin2", "page": 0, "x": 4, "y": 4, "w": 96, "h": 96,
//                 "border": {"left": 0, "bottom": 0, "right": 0, "top": 0},
//                 "pivot": {"x": 0.5, "y": 0.5}}, ...]}
//
// A page is decoded when a sprite on it is first drawn. Rectangles are pixels from their page's
// top-left corner, y downwards; "page" counts from 0 (absent: 0); borders are nine-slice insets in
// pixels (absent: none); the pivot is a fraction of the sprite's size from its top-left corner
// (absent: the centre). "width" and "height" must be the page's own size. The art pipeline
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
    // 1 had one PNG, "image", and 2 one page, "stripes"; they are refused.
    static constexpr int FORMAT = 3;

    std::string name;
    std::vector<std::shared_ptr<const Texture2D>> pages;
    // In index order, names beside them. A sprite whose rectangle does not lie on its page, or
    // whose page is not listed, is null: one bad entry must not cost the whole sheet.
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
