/*
 * Turns UTF-8 text into a size or a blended image. Measure and Rasterise share Layout, which makes
 * runs and hands them to LayoutText together with this object as the source of advances, kerning
 * and line heights; Rasterise then blends each placed glyph's coverage into the image. Font
 * choices, opened fonts, line metrics and glyph bitmaps are kept between calls, so even measuring
 * changes shared state. Of these, only the bitmaps are ever evicted.
 */
#include "engine/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/render/Renderer.h"
#include "engine/sdl/SdlSupport.h"
#include "foundation/text/Utf8.h"

namespace Engine {
namespace {

// Any size answers "does this font have the glyph"; this one is opened for that question.
constexpr int PROBE_SIZE = 16;

// Font from bit 48, size in bits 32 to 47, code point below: font 1, size 24, 'A' gives
// 0x0001001800000041. A size must stay under 65536 or it would run into the font's bits.
std::uint64_t GlyphKey(int font, int size, char32_t codepoint) {
    return (std::uint64_t(font) << 48) | (std::uint64_t(size) << 32) | codepoint;
}

// Straight-alpha "over": the glyph's colour at `coverage` laid on what is already there.
void Blend(std::uint8_t* dst, Color32 colour, std::uint8_t coverage) {
    int sa = colour.a * coverage / 255;
    // Besides saving work, this keeps outA at 1 or more, so mix cannot divide by zero.
    if (sa == 0) return;
    int da = dst[3];
    int outA = sa + da * (255 - sa) / 255;
    auto mix = [&](int src, int old) {
        // The old colour is weighted by its own alpha, so a fully transparent pixel adds none of
        // it. White at coverage 128 over opaque black gives sa 128, outA 255 and a channel of 128.
        return static_cast<std::uint8_t>((src * sa + old * da * (255 - sa) / 255) / outA);
    };
    dst[0] = mix(colour.r, dst[0]);
    dst[1] = mix(colour.g, dst[1]);
    dst[2] = mix(colour.b, dst[2]);
    dst[3] = static_cast<std::uint8_t>(outA);
}

}  // namespace

SdlText::SdlText(std::vector<std::filesystem::path> fonts, std::size_t glyphCapacity)
    : fonts_(std::move(fonts)), glyphCapacity_(glyphCapacity) {
    if (fonts_.empty()) throw RenderError("text: no fonts to draw with");
    for (const std::filesystem::path& font : fonts_) {
        try {
            mapped_.emplace_back(font);
        } catch (const std::system_error& e) {
            throw RenderError(std::string("text: ") + e.what());
        }
    }
    // Opening every font now makes an unreadable one fail in the constructor, not in the middle of
    // a drawing call.
    for (int i = 0; i < static_cast<int>(fonts_.size()); ++i) Font(i, PROBE_SIZE);
}

TTF_Font* SdlText::Font(int index, int size) {
    auto key = std::make_pair(index, size);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second.get();
    // From the mapped file: FreeType reads outlines and metrics as a new text is measured, and
    // from a file each of those reads would be a seek and a read while a frame is drawn.
    const std::span<const std::uint8_t> bytes = mapped_[index].Bytes();
    // SDL_ttf reads from these bytes for as long as the font is open, so the mapping must outlive
    // it. The 1 hands the SDL_RWops over to SDL_ttf to close.
    FontHandle font(TTF_OpenFontIndexRW(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size, 0));
    if (!font) ThrowSdlError("text: cannot open font " + fonts_[index].string());
    return open_.emplace(key, std::move(font)).first->second.get();
}

int SdlText::FontFor(char32_t codepoint) {
    auto it = fontOf_.find(codepoint);
    if (it != fontOf_.end()) return it->second;
    int found = -1;
    for (int i = 0; i < static_cast<int>(fonts_.size()) && found < 0; ++i) {
        if (TTF_GlyphIsProvided32(Font(i, PROBE_SIZE), codepoint)) found = i;
    }
    // A miss is stored as -1 too, so a code point no font has is searched for only once.
    fontOf_.emplace(codepoint, found);
    return found;
}

int SdlText::DrawingFont(char32_t codepoint) { return std::max(0, FontFor(codepoint)); }

float SdlText::Advance(char32_t codepoint, int size) {
    int advance = 0;
    TTF_GlyphMetrics32(Font(DrawingFont(codepoint), size), codepoint, nullptr, nullptr, nullptr,
                       nullptr, &advance);
    return static_cast<float>(advance);
}

float SdlText::Kerning(char32_t left, char32_t right, int size) {
    int font = DrawingFont(left);
    // Kerning pairs exist within a single font; across a font change there is nothing to look up.
    if (font != DrawingFont(right)) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Font(font, size), left, right));
}

LineMetrics SdlText::Line(int size) {
    auto it = lines_.find(size);
    if (it != lines_.end()) return it->second;
    // The tallest font of the chain sets the line, so a line is as high whichever script it holds.
    LineMetrics metrics;
    for (int i = 0; i < static_cast<int>(fonts_.size()); ++i) {
        TTF_Font* font = Font(i, size);
        metrics.ascent = std::max(metrics.ascent, static_cast<float>(TTF_FontAscent(font)));
        // SDL_ttf gives the descent as negative below the baseline: -5 becomes 5 here.
        metrics.descent = std::max(metrics.descent, static_cast<float>(-TTF_FontDescent(font)));
    }
    return lines_[size] = metrics;
}

// The reference points into the cache, and a later call may evict its glyph: use it before asking
// for another.
const SdlText::Glyph& SdlText::GlyphOf(int font, int size, char32_t codepoint) {
    std::uint64_t key = GlyphKey(font, size, codepoint);
    if (Glyph* cached = glyphs_.Find(key)) return *cached;
    TTF_Font* ttf = Font(font, size);
    Glyph glyph;
    int minX = 0;
    TTF_GlyphMetrics32(ttf, codepoint, &minX, nullptr, nullptr, nullptr, nullptr);
    // SDL_ttf draws the glyph with its baseline on the font's ascent line and its pen position at
    // the bitmap's left edge, unless the glyph reaches left of the pen.
    glyph.left = std::min(0, minX);
    // Rendered in white because only the alpha is kept, so one bitmap serves text of every colour.
    // If rendering fails, the glyph is cached with zero size and draws nothing.
    if (const SurfaceHandle surface{
            TTF_RenderGlyph32_Blended(ttf, codepoint, SDL_Color{255, 255, 255, 255})}) {
        if (const SurfaceHandle argb{
                SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0)}) {
            glyph.width = argb->w;
            glyph.height = argb->h;
            glyph.coverage.resize(static_cast<std::size_t>(argb->w) * argb->h);
            for (int y = 0; y < argb->h; ++y) {
                // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                for (int x = 0; x < argb->w; ++x)
                    glyph.coverage[y * argb->w + x] = static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
    }
    while (glyphs_.Size() >= glyphCapacity_ && !glyphs_.Empty()) glyphs_.RemoveOldest();
    // Room is made before inserting, so the new glyph is not itself evicted. With capacity 0 the
    // Empty test ends the loop and one glyph is still held.
    return glyphs_.Insert(key, std::move(glyph));
}

TextLayout SdlText::Layout(std::string_view utf8, const TextStyle& style, int& missing) {
    TextStyle clamped = style;
    clamped.size = std::clamp(style.size, 1, 1000);
    std::vector<TextRun> runs =
        clamped.markup
            ? ParseMarkup(utf8, clamped.color, clamped.size)
            : std::vector<TextRun>{{KPlugin::Text::Decode(utf8), clamped.color, clamped.size}};
    TextLayout layout = LayoutText(runs, clamped, *this);
    missing = 0;
    // Counts occurrences, not distinct code points: the same missing character placed twice adds
    // 2.
    for (const PlacedGlyph& glyph : layout.glyphs) missing += FontFor(glyph.codepoint) < 0 ? 1 : 0;
    return layout;
}

TextMetrics SdlText::Measure(std::string_view utf8, const TextStyle& style) {
    int missing = 0;
    TextLayout layout = Layout(utf8, style, missing);
    return {layout.width, layout.height, layout.lines, missing};
}

RasterisedText SdlText::Rasterise(std::string_view utf8, const TextStyle& style) {
    int missing = 0;
    TextLayout layout = Layout(utf8, style, missing);
    RasterisedText result{Image(), {layout.width, layout.height, layout.lines, missing}};
    if (layout.glyphs.empty()) return result;
    // Rounded up so that a fractional last column or row keeps its pixels: a width of 10.2 gives
    // 11.
    Image image(static_cast<int>(std::ceil(layout.width)),
                static_cast<int>(std::ceil(layout.height)));
    for (const PlacedGlyph& placed : layout.glyphs) {
        int font = DrawingFont(placed.codepoint);
        const Glyph& glyph = GlyphOf(font, placed.size, placed.codepoint);
        // The bitmap's top left corner in the image: x 7.6 with left -2 gives 6, and baseline 20
        // with ascent 15 gives row 5.
        int x0 = static_cast<int>(std::lround(placed.x)) + glyph.left;
        int y0 = static_cast<int>(std::lround(placed.baseline)) -
                 TTF_FontAscent(Font(font, placed.size));
        // Both loops clip to the image: with y0 at -3 drawing starts at glyph row 3, and it stops
        // at the image's last row.
        for (int y = std::max(0, -y0); y < glyph.height && y0 + y < image.Height(); ++y) {
            std::uint8_t* row = image.Data() + static_cast<std::size_t>(y0 + y) * image.Pitch();
            for (int x = std::max(0, -x0); x < glyph.width && x0 + x < image.Width(); ++x) {
                Blend(row + (x0 + x) * 4, placed.color, glyph.coverage[y * glyph.width + x]);
            }
        }
    }
    result.image = std::move(image);
    return result;
}

}  // namespace Engine
