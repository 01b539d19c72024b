/*
 * Looks at the fourth byte of each pixel and stops at the first that is not 255; an empty size
 * counts as opaque.
 */
#include "engine/render/OpaquePixels.h"

#include <cstddef>

namespace Engine {

bool AllOpaque(const std::uint8_t* rows, int pitch, TextureSize size) {
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* row = rows + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < size.width; ++x) {
            if (row[4 * x + 3] != 255) return false;
        }
    }
    return true;
}

}  // namespace Engine
