/*
 * Reduces a colour, or each pixel of a picture, to its brightness and leaves alpha as it was.
 */
#include "engine/ui/GreyLook.h"

#include <cmath>

namespace Engine {
namespace {

// Brightness as the eye weighs the three primaries.
float Luma(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

}  // namespace

Color GreyColor(Color color) {
    const float grey = Luma(color.r, color.g, color.b);
    return {grey, grey, grey, color.a};
}

Image GreyImage(const Image& image) {
    Image grey(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color32 c = image.At(x, y);
            // The weights add up to 1, so the level stays within a byte: pure red at 255 gives
            // 76.245, stored as 76.
            const auto level = static_cast<std::uint8_t>(std::lround(Luma(c.r, c.g, c.b)));
            grey.Set(x, y, {level, level, level, c.a});
        }
    }
    return grey;
}

}  // namespace Engine
