/*
 * Draws rectangles and unscaled textures into a surface, one row at a time. The public calls first
 * cut their rectangle to the target's clip, and the row routines then work without bounds checks.
 * Blended rows run through vector loops and finish the leftover pixels with BlendOver. Vector and
 * scalar arithmetic round alike, so a pixel's result does not depend on the processor or on its
 * place in the row.
 */
#include "engine/sdl/SoftwarePixels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <immintrin.h>

namespace Engine {

namespace {

// Finishes the pixels too few to fill a vector; a count of zero writes nothing. Going through
// memcpy lets rows start at any address.
void BlendTail(std::uint8_t* out, const std::uint8_t* in, int count) {
    for (int i = 0; i < count; ++i, in += 4, out += 4) {
        std::uint32_t s, d;
        std::memcpy(&s, in, 4);
        std::memcpy(&d, out, 4);
        d = BlendOver(s, d);
        std::memcpy(out, &d, 4);
    }
}

// Eight pixels' channels widened to 16 bits; the source's alpha lanes count as full.
__attribute__((target("avx2"))) __m256i BlendWide(__m256i s, __m256i d) {
    // The arguments run from the highest lane down, so 255 falls on lanes 3, 7, 11 and 15, where
    // alpha sits in B, G, R, A order.
    const __m256i alphaAsFull =
        _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    // 0xff selects word 3 of each group of four, which spreads a pixel's alpha over its own four
    // channels.
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    // The sum peaks at 255 * 255 + 128 = 65153, so it fits an unsigned 16-bit lane. It can exceed
    // the signed range, which is why the shifts below are logical ones.
    const __m256i v = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_or_si256(s, alphaAsFull), a),
                         _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a))),
        _mm256_set1_epi16(128));
    // Divides by 255 with rounding. Source 200 at alpha 128 over 100 gives 25600 + 12700 + 128 =
    // 38428; adding 38428 >> 8 = 150 makes 38578, and >> 8 leaves 150.
    return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
}

// BlendOver on eight pixels at a time where the processor can, as the four below otherwise.
__attribute__((target("avx2"))) void BlendRowWide(std::uint8_t* out, const std::uint8_t* in,
                                                  int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(255);
    int i = 0;
    for (; i + 8 <= count; i += 8, in += 32, out += 32) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
        const __m256i alpha = _mm256_srli_epi32(s, 24);
        // The mask is -1 only when all 32 bytes match, that is, when all eight pixels are clear;
        // the target is then neither read nor written. The loop header still advances both
        // pointers.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, opaque)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
        // Unpacking works within each 128-bit half, so `low` holds pixels 0, 1, 4, 5 and `high`
        // holds 2, 3, 6, 7. The pack below works by halves too and restores the order.
        const __m256i low = BlendWide(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i high =
            BlendWide(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_packus_epi16(low, high));
    }
    // Both pointers have moved along with `i`. For 21 pixels, two passes handle 16 and the tail
    // gets 5.
    BlendTail(out, in, count - i);
}

// BlendOver on four pixels at a time, the channels widened to 16 bits.
void BlendRow(std::uint8_t* out, const std::uint8_t* in, int count) {
    // The processor is asked once, on the first call; the answer is kept for later rows.
    static const bool WIDE = __builtin_cpu_supports("avx2");
    if (WIDE) return BlendRowWide(out, in, count);
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    const __m128i alphaAsFull = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    auto blend = [&](__m128i s, __m128i d) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        const __m128i v =
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(s, alphaAsFull), a),
                                        _mm_mullo_epi16(d, _mm_sub_epi16(full, a))),
                          half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4, in += 16, out += 16) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i alpha = _mm_srli_epi32(s, 24);
        // Same shortcuts as in the wide loop, with 16 mask bits for four pixels.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        const __m128i low = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
    }
    BlendTail(out, in, count - i);
}

// One colour over a row: its share is the same for every pixel, only the target's is multiplied.
void BlendRowWith(std::uint8_t* out, std::uint32_t colour, int count) {
    const std::uint32_t a = colour >> 24;
    const std::uint32_t b = colour & 0xff, g = colour >> 8 & 0xff, r = colour >> 16 & 0xff;
    const __m128i zero = _mm_setzero_si128();
    // The source's part of the sum, rounding half included, is worked out once per row. Products
    // such as 255 * 255 = 65025 turn negative as a short, but the bits are unchanged and the
    // logical shifts read them as unsigned.
    const __m128i share =
        _mm_add_epi16(_mm_set_epi16(static_cast<short>(255 * a), static_cast<short>(r * a),
                                    static_cast<short>(g * a), static_cast<short>(b * a),
                                    static_cast<short>(255 * a), static_cast<short>(r * a),
                                    static_cast<short>(g * a), static_cast<short>(b * a)),
                      _mm_set1_epi16(128));
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - a));
    auto blend = [&](__m128i d) {
        const __m128i v = _mm_add_epi16(share, _mm_mullo_epi16(d, keep));
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4, out += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        const __m128i low = blend(_mm_unpacklo_epi8(d, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
    }
    // Up to three pixels remain, and BlendOver rounds them just as the vector loop does.
    for (; i < count; ++i, out += 4) {
        std::uint32_t d;
        std::memcpy(&d, out, 4);
        d = BlendOver(colour, d);
        std::memcpy(out, &d, 4);
    }
}

// The part of the rectangle at (x, y) of `width` x `height` pixels inside the target's clip.
struct Rows {
    // Half-open: `right` and `bottom` are the first column and row not drawn.
    int left, top, right, bottom;
    bool Empty() const { return left >= right || top >= bottom; }
};
// A rectangle wholly outside the clip comes out with its edges crossed or touching, which Empty()
// catches. x + width and y + height have to fit an int.
Rows Clipped(const SpanTarget& target, int x, int y, int width, int height) {
    return {std::max(target.left, x), std::max(target.top, y), std::min(target.right, x + width),
            std::min(target.bottom, y + height)};
}

// The factors are widened before multiplying, so the byte offset is not limited to an int on
// 64-bit machines.
std::uint8_t* PixelAt(const SpanTarget& target, int x, int y) {
    return target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch +
           static_cast<std::ptrdiff_t>(x) * 4;
}
const std::uint8_t* PixelAt(const SpanTexture& source, int x, int y) {
    return source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch +
           static_cast<std::ptrdiff_t>(x) * 4;
}

// Calls `row(out, in, count)` for each row of `source` at (x, y) inside the target's clip.
template <typename Row>
void EachSourceRow(const SpanTarget& target, const SpanTexture& source, int x, int y, Row row) {
    const Rows rows = Clipped(target, x, y, source.width, source.height);
    if (rows.Empty()) return;
    // Subtracting (x, y) turns target positions into source ones. With x = -10 and the clip
    // starting at 0, drawing starts at target column 0 and source column 10.
    for (int at = rows.top; at < rows.bottom; ++at)
        row(PixelAt(target, rows.left, at), PixelAt(source, rows.left - x, at - y),
            rows.right - rows.left);
}

}  // namespace

void BlendFill(const SpanTarget& target, std::uint32_t colour, int x, int y, int width,
               int height) {
    const Rows rows = Clipped(target, x, y, width, height);
    // A colour with zero alpha would leave the target as it is, so the rows are skipped.
    if (rows.Empty() || colour >> 24 == 0) return;
    for (int at = rows.top; at < rows.bottom; ++at)
        BlendRowWith(PixelAt(target, rows.left, at), colour, rows.right - rows.left);
}

// The whole word is stored, alpha byte included, so a translucent colour replaces the target
// instead of mixing with it.
void FillRect(const SpanTarget& target, std::uint32_t colour, int x, int y, int width, int height) {
    const Rows rows = Clipped(target, x, y, width, height);
    if (rows.Empty()) return;
    for (int at = rows.top; at < rows.bottom; ++at) {
        std::uint8_t* out = PixelAt(target, rows.left, at);
        for (int i = rows.left; i < rows.right; ++i, out += 4) std::memcpy(out, &colour, 4);
    }
}

void BlendCopy(const SpanTarget& target, const SpanTexture& source, int x, int y) {
    EachSourceRow(target, source, x, y, BlendRow);
}

// Rows are copied singly because the two pitches may differ. Source and target must not overlap,
// as memcpy requires.
void CopyRect(const SpanTarget& target, const SpanTexture& source, int x, int y) {
    EachSourceRow(target, source, x, y, [](std::uint8_t* out, const std::uint8_t* in, int count) {
        std::memcpy(out, in, static_cast<std::size_t>(count) * 4);
    });
}

}  // namespace Engine
