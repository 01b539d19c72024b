#pragma once
// Whether rows of pixels hide what lies under them: an opaque texture is drawn without blending.
#include <cstdint>

#include "engine/render/Texture.h"

namespace Engine {

// Rows of RGBA or BGRA pixels (alpha is the fourth byte either way), `pitch` bytes apart.
bool AllOpaque(const std::uint8_t* rows, int pitch, TextureSize size);

}  // namespace Engine
