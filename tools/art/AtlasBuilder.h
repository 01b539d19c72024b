#pragma once
// Lays sprites out on one atlas page and copies their pixels there, each ringed by copies of its
// own edge pixels so that filtering at a sprite's edge never picks up a neighbour.
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tools/art/AtlasIndex.h"

namespace ArtTools {

struct SpriteSource {
    std::string name;
    Engine::Image pixels;
    SpriteBorder border;
    SpritePivot pivot;
};

struct AtlasOptions {
    std::string atlas;  // the atlas's name
    std::string
        image;  // the page's file name; its stripes are named after it (UI.png: UI.0.png, ...)
    int padding = 4;  // free pixels between sprites and along the page's edges
    int extrude = 1;  // edge pixels repeated outwards into the padding; at most padding / 2
    int maxSize = 4096;
    // The page is stored in at most this many stripes, which the game decodes side by side.
    int stripes = 1;
};

struct PageStripe {
    std::string file;  // as the index names it
    Engine::Image pixels;
};

struct BuiltAtlas {
    Engine::Image page;
    std::vector<PageStripe> stripes;  // the page cut up, top to bottom
    AtlasIndex index;
};

// Throws std::runtime_error naming the sprite for a repeated name, an empty picture or borders that
// do not fit inside the sprite, and when the sprites do not fit on a maxSize page.
BuiltAtlas BuildAtlas(const std::vector<SpriteSource>& sprites, const AtlasOptions& options);

}  // namespace ArtTools
