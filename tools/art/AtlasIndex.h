#pragma once
// The atlas index: the JSON file beside an atlas's pages that names every sprite and says on which
// page and where it lies. docs/architecture/art.md is its reference for the engine's loader; keep
// the two in step.
#include <string>
#include <string_view>
#include <vector>

namespace ArtTools {

// Nine-slice borders in pixels of the sprite, measured inwards from each edge.
struct SpriteBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

// The sprite's origin as fractions of its size, from its top-left corner, y downwards.
struct SpritePivot {
    double x = 0.5;
    double y = 0.5;

    bool operator==(const SpritePivot&) const = default;
};

struct AtlasSprite {
    std::string name;
    int page = 0;  // in the index's list of pages
    int x = 0;     // top-left pixel on the page, y downwards
    int y = 0;
    int w = 0;
    int h = 0;
    SpriteBorder border;
    SpritePivot pivot;

    bool operator==(const AtlasSprite&) const = default;
};

struct AtlasPage {
    // The page's files beside the index, top to bottom, each as wide as the page: PNG stripes, or
    // one packed picture.
    std::vector<std::string> stripes;
    int width = 0;
    int height = 0;

    bool operator==(const AtlasPage&) const = default;
};

struct AtlasIndex {
    static constexpr int FORMAT = 3;

    std::string atlas;  // the atlas's name, "UI"
    std::vector<AtlasPage> pages;
    std::vector<AtlasSprite> sprites;  // sorted by name

    bool operator==(const AtlasIndex&) const = default;
};

std::string WriteAtlasIndex(const AtlasIndex& index);
// Throws std::runtime_error for text that is not an index of this format.
AtlasIndex ReadAtlasIndex(std::string_view json);

}  // namespace ArtTools
