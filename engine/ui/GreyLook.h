#pragma once
// The grey look of disabled controls: colours and pictures reduced to their brightness.
#include "engine/core/Color.h"
#include "engine/render/Image.h"

namespace Engine {

Color GreyColor(Color color);
Image GreyImage(const Image& image);

}  // namespace Engine
