#pragma once
// The text interface: measure and rasterise a UTF-8 string at a size, in a colour, aligned and
// wrapped, with `<color=#rrggbb>`, `<color=name>` and `<size=N>` markup. Glyphs a font lacks come
// from the next font of the backend's fallback chain.
//
// The rasterised image has the style's colours baked in; fading a label is the draw-list tint's
// job (multiply its alpha), so a fade does not rasterise the text again.
#include <string_view>

#include "engine/render/Color32.h"
#include "engine/render/Image.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int size = 24;                     // pixels
    Color32 color = Color32::White();  // what markup does not colour otherwise
    TextAlign align = TextAlign::Left;
    float wrapWidth = 0;    // lines break at words to fit; 0: only at '\n'
    bool markup = true;     // false: tags are shown as typed
    float lineSpacing = 1;  // multiplies the natural line height

    bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
    float width = 0;   // the wrap width when wrapping, else the widest line
    float height = 0;  // all lines
    int lines = 0;
    int missingGlyphs = 0;  // code points no font of the chain could show
};

struct RasterisedText {
    Image image;  // ceil(width) x ceil(height); lines aligned within it
    TextMetrics metrics;
};

class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    virtual TextMetrics Measure(std::string_view utf8, const TextStyle& style) = 0;
    virtual RasterisedText Rasterise(std::string_view utf8, const TextStyle& style) = 0;
};

}  // namespace Engine
