#pragma once
// A picture for people checking an atlas by eye: the page over a checkerboard, each sprite framed,
// its nine-slice borders drawn as lines and its pivot as a dot.
#include "engine/render/Image.h"
#include "tools/art/AtlasIndex.h"

namespace ArtTools {

Engine::Image DrawContactSheet(const Engine::Image& page, const AtlasIndex& index);

}  // namespace ArtTools
