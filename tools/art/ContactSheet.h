#pragma once
// A picture for people checking an atlas by eye: one page over a checkerboard, each sprite on it
// framed, its nine-slice borders drawn as lines and its pivot as a dot.
#include "engine/render/Image.h"
#include "tools/art/AtlasIndex.h"

namespace ArtTools {

Engine::Image DrawContactSheet(const Engine::Image& page, const AtlasIndex& index, int pageNumber);

}  // namespace ArtTools
