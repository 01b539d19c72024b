#pragma once
// For the tests that render one draw list two ways and compare the pixels: one frame of a list,
// a gradient texture whose every texel differs, and where two frames differ beyond a tolerance.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct FrameDifference {
    int pixels = 0;     // pixels with a channel further off than the tolerance
    std::string worst;  // the worst of them, both ways, or nothing

    static FrameDifference Of(const Image& first, const Image& second, int tolerance) {
        FrameDifference found;
        int worst = tolerance, atX = 0, atY = 0;
        for (int y = 0; y < first.Height(); ++y) {
            for (int x = 0; x < first.Width(); ++x) {
                const Color32 a = first.At(x, y), b = second.At(x, y);
                const int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g),
                                          std::abs(a.b - b.b), std::abs(a.a - b.a)});
                if (off <= tolerance) continue;
                ++found.pixels;
                if (off > worst) worst = off, atX = x, atY = y;
            }
        }
        if (found.pixels == 0) return found;
        const Color32 a = first.At(atX, atY), b = second.At(atX, atY);
        std::ostringstream out;
        out << found.pixels << " pixels off, worst at (" << atX << ", " << atY << "): (" << int(a.r)
            << ", " << int(a.g) << ", " << int(a.b) << ", " << int(a.a) << ") against (" << int(b.r)
            << ", " << int(b.g) << ", " << int(b.b) << ", " << int(b.a) << ")";
        found.worst = out.str();
        return found;
    }
};

// The list drawn alone on a frame cleared to `background`.
inline Image DrawFrame(Renderer& renderer, const DrawList& list, Color32 background) {
    renderer.BeginFrame(background);
    renderer.Submit(list);
    Image frame = renderer.ReadPixels();
    renderer.EndFrame();
    return frame;
}

// `size` x `size`, opaque: red rises to the right and green downwards by 256 / size a texel.
inline Image Gradient(int size) {
    Image image(size, size);
    const int step = 256 / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.Set(x, y, {std::uint8_t(x * step), std::uint8_t(y * step), 128, 255});
    }
    return image;
}

}  // namespace Engine
