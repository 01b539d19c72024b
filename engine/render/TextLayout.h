#pragma once
// Backend-neutral line breaking and alignment. A backend answers questions about its fonts
// through GlyphSource; LayoutText places every glyph, so all backends wrap the same way.
//
// Lines break at '\n', and, with a wrap width, after spaces and around CJK characters (not before
// closing punctuation such as '，' or ')', nor after opening punctuation); a word wider than the
// line is broken between characters. Spaces where a line wraps do not count to its width.
#include <span>
#include <vector>

#include "engine/render/TextMarkup.h"
#include "engine/render/TextRenderer.h"

namespace Engine {

struct LineMetrics {
    float ascent = 0;   // above the baseline
    float descent = 0;  // below the baseline, positive
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual float Advance(char32_t codepoint, int size) = 0;
    // Extra advance between two neighbours of one size; 0 when their fonts differ.
    virtual float Kerning(char32_t left, char32_t right, int size) = 0;
    virtual LineMetrics Line(int size) = 0;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    int size = 0;
    Color32 color;
    float x = 0;         // pen position, from the left of the text box
    float baseline = 0;  // from the top of the text box
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // spaces and line breaks are not included
    float width = 0;
    float height = 0;
    int lines = 0;
};

TextLayout LayoutText(std::span<const TextRun> runs, const TextStyle& style, GlyphSource& glyphs);

}  // namespace Engine
