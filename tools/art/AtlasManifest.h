#pragma once
// What the build hands the atlas packer: the manifest that lists an atlas's sprites, and the
// sidecar files beside SVG sources that give a sprite its nine-slice borders and pivot.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/art/AtlasIndex.h"

namespace ArtTools {

struct ManifestEntry {
    std::string name;
    std::filesystem::path png;
    std::filesystem::path sidecar;  // empty: no sidecar, default borders and pivot
    std::string page;               // its page's group; empty: the atlas's main page
};

// One sprite a line: name, PNG file and optionally the sidecar and the page's group (letters,
// digits and "_", as it becomes part of a file name), separated by tabs. Blank lines are skipped.
// Throws std::runtime_error naming the line for anything else.
std::vector<ManifestEntry> ReadManifest(std::string_view text);

struct SpriteLayout {
    SpriteBorder border;
    SpritePivot pivot;
};

// A sidecar is a JSON object with an optional "border" {"left", "bottom", "right", "top"} in pixels
// and an optional "pivot" {"x", "y"}. Unknown keys are refused, so a misspelt one is not silently
// ignored. Throws std::runtime_error.
SpriteLayout ReadSidecar(std::string_view json);

}  // namespace ArtTools
