/*
 * Keeps one surface size for the whole process; a rejected size throws before the assignment, so
 * the previous one stays in force.
 */
#include "engine/ui/CanvasSurface.h"

#include <stdexcept>

namespace Engine {
namespace {

TextureSize surface = CanvasSurface::DEFAULT;

}  // namespace

TextureSize CanvasSurface::Size() { return surface; }

void CanvasSurface::SetSize(TextureSize size) {
    if (size.width <= 0 || size.height <= 0)
        throw std::invalid_argument("a canvas surface needs a positive size");
    surface = size;
}

}  // namespace Engine
