#pragma once
// A text backend for headless tests: the render layer's own layout over glyphs that are boxes of
// fixed size (half the font size wide, the font size tall), so where a label lands can be worked
// out by hand.
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"

namespace EngineTest {

class BoxText final : public Engine::TextRenderer, private Engine::GlyphSource {
public:
    Engine::TextMetrics Measure(std::string_view utf8, const Engine::TextStyle& style) override;
    Engine::RasterisedText Rasterise(std::string_view utf8,
                                     const Engine::TextStyle& style) override;
    int rasterised = 0;

private:
    float Advance(char32_t, int size) override { return size * 0.5f; }
    float Kerning(char32_t, char32_t, int) override { return 0; }
    Engine::LineMetrics Line(int size) override { return {size * 0.8f, size * 0.2f}; }
};

}  // namespace EngineTest
