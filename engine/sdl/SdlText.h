#pragma once
// The text renderer on SDL2_ttf. Each code point is drawn by the first font of the chain that has
// it; glyph bitmaps are cached (least recently used beyond the capacity), so a new string costs a
// layout and a blend of cached coverage, not a trip through FreeType.
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/LruCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlSupport.h"
#include "foundation/files/MappedFile.h"

namespace Engine {

class SdlText final : public TextRenderer, private GlyphSource {
public:
    // Throws RenderError when the chain is empty or one of its fonts cannot be opened.
    explicit SdlText(std::vector<std::filesystem::path> fonts, std::size_t glyphCapacity = 4096);
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    TextMetrics Measure(std::string_view utf8, const TextStyle& style) override;
    RasterisedText Rasterise(std::string_view utf8, const TextStyle& style) override;

    // The index in the chain of the font that shows `codepoint`; -1 when none does.
    int FontFor(char32_t codepoint);
    const std::vector<std::filesystem::path>& Fonts() const { return fonts_; }
    std::size_t CachedGlyphs() const { return glyphs_.Size(); }

private:
    struct Glyph {
        int left = 0;  // of the bitmap, from the pen position
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    float Advance(char32_t codepoint, int size) override;
    float Kerning(char32_t left, char32_t right, int size) override;
    LineMetrics Line(int size) override;

    TTF_Font* Font(int index, int size);
    int DrawingFont(
        char32_t codepoint);  // FontFor, with the first font's missing-glyph box as last resort
    const Glyph& GlyphOf(int font, int size, char32_t codepoint);
    TextLayout Layout(std::string_view utf8, const TextStyle& style, int& missing);

    // Stopped last, once the fonts below are closed.
    TtfLibrary ttf_;
    std::vector<std::filesystem::path> fonts_;
    // Unmapped after the fonts read from them are closed.
    std::vector<KPlugin::Files::MappedFile> mapped_;
    std::map<std::pair<int, int>, FontHandle> open_;  // (font, size)
    std::unordered_map<char32_t, int> fontOf_;
    std::map<int, LineMetrics> lines_;
    LruCache<std::uint64_t, Glyph> glyphs_;
    std::size_t glyphCapacity_;
};

}  // namespace Engine
