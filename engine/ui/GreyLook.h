#pragma once
// The grey look of disabled controls: colours and pictures reduced to their brightness. A greyed
// graphic draws with the grey of its colour, from its page's grey copy when the page has one
// (made with GreyImage when the page is loaded); a tint cannot take the colour out of a
// texture, so a page without a copy keeps its own colours under the grey tint.
#include "engine/core/Color.h"
#include "engine/render/Image.h"

namespace Engine {

Color GreyColor(Color color);
Image GreyImage(const Image& image);

}  // namespace Engine
