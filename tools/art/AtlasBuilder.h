#pragma once
// Lays sprites out on atlas pages and copies their pixels there, each ringed by copies of its own
// edge pixels so that filtering at a sprite's edge never picks up a neighbour. Sprites are grouped
// onto pages by the screens that show them, since the game decodes a page only when a sprite on it
// is first drawn: what a session never opens costs it no memory.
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
    std::string page{};  // its group; "" is the atlas's main page
};

struct AtlasOptions {
    std::string atlas;  // the atlas's name
    // The main page's file name; a group's page is named after it (UI.png: UI.Wheel.png) and each
    // page's stripes after the page (UI.0.png, UI.Wheel.0.png, ...).
    std::string image;
    int padding = 4;  // free pixels between sprites and along the page's edges
    int extrude = 1;  // edge pixels repeated outwards into the padding; at most padding / 2
    int maxSize = 4096;
    // Each page is stored in at most this many stripes, which the game decodes side by side.
    int stripes = 1;
};

struct PageStripe {
    std::string file;  // as the index names it
    Engine::Image pixels;
};

struct BuiltPage {
    std::string image;  // its file name, after AtlasOptions::image
    Engine::Image pixels;
    std::vector<PageStripe> stripes;  // the page cut up, top to bottom
};

// The pages in the index's order: the main page first (when any sprite is on it), then the groups
// by name. Each page is only as large as the sprites on it and the padding around them.
struct BuiltAtlas {
    std::vector<BuiltPage> pages;
    AtlasIndex index;
};

// Throws std::runtime_error naming the sprite for a repeated name, an empty picture or borders that
// do not fit inside the sprite, and when a group's sprites do not fit on a maxSize page.
BuiltAtlas BuildAtlas(const std::vector<SpriteSource>& sprites, const AtlasOptions& options);

}  // namespace ArtTools
