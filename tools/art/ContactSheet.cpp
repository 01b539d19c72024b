/*
 * Draws an atlas page for inspection by eye. The page is first blended over a checkerboard into a
 * new image, then the marks of each sprite on that page are drawn on top, so the page itself is
 * left untouched. All marks go through Plot, which drops pixels outside the sheet.
 */
#include "tools/art/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace ArtTools {
namespace {

constexpr Engine::Color32 FRAME{255, 0, 200, 255};
constexpr Engine::Color32 SLICE{0, 200, 255, 255};
constexpr Engine::Color32 PIVOT{255, 60, 0, 255};

// Blends onto a background taken as opaque, so the result is opaque too. Alpha 0 gives the bottom
// colour, 255 the top one; white at alpha 128 over black gives 128.
Engine::Color32 Over(Engine::Color32 top, Engine::Color32 bottom) {
    const int a = top.a;
    auto mix = [a](int t, int b) {
        return static_cast<std::uint8_t>((t * a + b * (255 - a)) / 255);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
}

// Clipping is needed because frames lie outside their sprites and can pass the edge of the page.
void Plot(Engine::Image& image, int x, int y, Engine::Color32 colour) {
    if (x >= 0 && y >= 0 && x < image.Width() && y < image.Height()) image.Set(x, y, colour);
}

// Both ends are drawn; nothing is when x1 is less than x0.
void HorizontalLine(Engine::Image& image, int x0, int x1, int y, Engine::Color32 colour) {
    for (int x = x0; x <= x1; ++x) Plot(image, x, y, colour);
}

void VerticalLine(Engine::Image& image, int x, int y0, int y1, Engine::Color32 colour) {
    for (int y = y0; y <= y1; ++y) Plot(image, x, y, colour);
}

}  // namespace

Engine::Image DrawContactSheet(const Engine::Image& page, const AtlasIndex& index, int pageNumber) {
    Engine::Image sheet(page.Width(), page.Height());
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) {
            // Squares of 16 pixels, light where column and row number add up to an even number.
            const bool light = ((x / 16) + (y / 16)) % 2 == 0;
            const Engine::Color32 check =
                light ? Engine::Color32{236, 236, 240, 255} : Engine::Color32{200, 200, 208, 255};
            sheet.Set(x, y, Over(page.At(x, y), check));
        }
    }
    for (const AtlasSprite& s : index.sprites) {
        if (s.page != pageNumber) continue;
        // The last column and row inside the sprite, not the first ones beyond it.
        const int right = s.x + s.w - 1;
        const int bottom = s.y + s.h - 1;
        // Slice lines run just inside the borders. With x = 10, w = 20 and 4 pixels on both sides,
        // the borders cover columns 10 to 13 and 26 to 29, and the lines are at 14 and 25. A
        // border of 0 gets no line.
        if (s.border.left > 0) VerticalLine(sheet, s.x + s.border.left, s.y, bottom, SLICE);
        if (s.border.right > 0) VerticalLine(sheet, right - s.border.right, s.y, bottom, SLICE);
        if (s.border.top > 0) HorizontalLine(sheet, s.x, right, s.y + s.border.top, SLICE);
        if (s.border.bottom > 0) HorizontalLine(sheet, s.x, right, bottom - s.border.bottom, SLICE);
        // The frame runs one pixel outside the sprite, so it hides none of the sprite's own
        // pixels.
        HorizontalLine(sheet, s.x - 1, right + 1, s.y - 1, FRAME);
        HorizontalLine(sheet, s.x - 1, right + 1, bottom + 1, FRAME);
        VerticalLine(sheet, s.x - 1, s.y - 1, bottom + 1, FRAME);
        VerticalLine(sheet, right + 1, s.y - 1, bottom + 1, FRAME);
        // A pivot of 0.5 on a sprite at x = 10 with w = 20 lands on column 20. The dot is 5 x 5
        // pixels and drawn last, so it stays visible over the lines of its sprite.
        const int px = s.x + static_cast<int>(std::lround(s.pivot.x * s.w));
        const int py = s.y + static_cast<int>(std::lround(s.pivot.y * s.h));
        for (int dy = -2; dy <= 2; ++dy) HorizontalLine(sheet, px - 2, px + 2, py + dy, PIVOT);
    }
    return sheet;
}

}  // namespace ArtTools
