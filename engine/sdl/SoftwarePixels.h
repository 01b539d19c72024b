#pragma once
// The pixels the software renderer writes itself rather than through SDL's blitter: its target
// surface, a texture's pixels, straight-alpha blending, 1:1 copies and rectangles of one colour.
// Pixels are B, G, R, A in memory (ARGB8888, or XRGB8888 whose fourth byte nobody reads), read as
// one little-endian word.
#include <cstdint>

namespace Engine {

struct SpanTarget {
    std::uint8_t* pixels;
    int pitch;
    // Nothing outside it is written: [left, right) x [top, bottom), inside the surface.
    int left, top, right, bottom;
};

struct SpanTexture {
    const std::uint8_t* pixels;
    int pitch;
    int width, height;
};

// v / 255 rounded down, for v up to 255 * 255.
constexpr std::uint32_t Div255(std::uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// Each channel is source * a + target * (255 - a), divided by 255 rounded; alpha counts the
// source's as 255, so an opaque target stays opaque. Red and blue share one word, green and alpha
// another.
constexpr std::uint32_t BlendOver(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t a = source >> 24;
    if (a == 255) return source;
    if (a == 0) return target;
    const std::uint32_t keep = 255 - a;
    auto lanes = [a, keep](std::uint32_t s, std::uint32_t t) {
        const std::uint32_t v = s * a + t * keep + 0x800080;
        return ((v + ((v >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
    };
    const std::uint32_t rb = lanes(source & 0xff00ff, target & 0xff00ff);
    const std::uint32_t ga = lanes((source >> 8 & 0xff) | 0xff0000, target >> 8 & 0xff00ff);
    return rb | ga << 8;
}

// SDL's blitter and fill write around the cache, so whatever is blended over what they drew is
// read back from memory; these keep the target in the cache.

// The whole of `source` blended onto the target with its top-left pixel at (x, y); what falls
// outside the target's clip is left out. SDL's blitter does the same three times slower.
void BlendCopy(const SpanTarget& target, const SpanTexture& source, int x, int y);

// `colour` (ARGB8888) blended over the target within its clip and the rectangle at (x, y) of
// `width` x `height` pixels.
void BlendFill(const SpanTarget& target, std::uint32_t colour, int x, int y, int width, int height);

// As BlendCopy and BlendFill, for opaque pixels and colours: written as they are.
void CopyRect(const SpanTarget& target, const SpanTexture& source, int x, int y);
void FillRect(const SpanTarget& target, std::uint32_t colour, int x, int y, int width, int height);

}  // namespace Engine
