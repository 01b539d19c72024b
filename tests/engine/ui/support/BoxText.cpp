/*
 * Measures text by running the engine's own layout with this object as the source of glyph sizes,
 * and rasterises it as a plain image of the measured size.
 */
#include "tests/engine/ui/support/BoxText.h"

#include <cmath>

#include "engine/render/TextMarkup.h"
#include "foundation/text/Utf8.h"

namespace EngineTest {

using namespace Engine;

TextMetrics BoxText::Measure(std::string_view utf8, const TextStyle& style) {
    // Without markup the whole text is a single run in the style's own colour and size.
    const std::vector<TextRun> runs =
        style.markup ? ParseMarkup(utf8, style.color, style.size)
                     : std::vector<TextRun>{{KPlugin::Text::Decode(utf8), style.color, style.size}};
    const TextLayout layout = LayoutText(runs, style, *this);
    return {layout.width, layout.height, layout.lines, 0};
}

RasterisedText BoxText::Rasterise(std::string_view utf8, const TextStyle& style) {
    // Counts calls to Rasterise only; measuring leaves it alone, so a test can tell whether a text
    // was drawn again.
    ++rasterised;
    const TextMetrics metrics = Measure(utf8, style);
    // Pixels are whole, so a width of 12.5 gives an image 13 wide, while the metrics keep 12.5.
    return {Image(static_cast<int>(std::ceil(metrics.width)),
                  static_cast<int>(std::ceil(metrics.height)), style.color),
            metrics};
}

}  // namespace EngineTest
