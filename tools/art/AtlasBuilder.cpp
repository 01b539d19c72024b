/*
 * Turns a list of sprites into finished atlas pages and the index that says where each sprite
 * lies. BuildAtlas checks the options and sprites, sorts the sprites into groups by page name, and
 * then works through one group at a time: it packs the sizes, trims the page to what is used,
 * copies the pixels in and cuts the page into stripes. The pages and the index grow together, so a
 * sprite's page number is valid for both lists. Bad input ends the build with an exception, so no
 * partly built atlas is returned.
 */
#include "tools/art/AtlasBuilder.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/art/SkylinePacker.h"

namespace ArtTools {
namespace {

// Enough for the pixels a bilinear sample can reach from a sprite drawn at half its size.
constexpr int BLEED_PASSES = 4;

// Borders may meet but not overlap: on a sprite 10 wide, left 4 and right 6 pass, while 5 and 6
// are refused.
void CheckSprite(const SpriteSource& s) {
    if (s.name.empty()) throw std::runtime_error("a sprite has no name");
    if (s.pixels.Empty()) throw std::runtime_error("sprite " + s.name + " has no pixels");
    const SpriteBorder& b = s.border;
    const bool negative = b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0;
    if (negative || b.left + b.right > s.pixels.Width() || b.top + b.bottom > s.pixels.Height()) {
        throw std::runtime_error("sprite " + s.name + ": its borders do not fit inside its " +
                                 std::to_string(s.pixels.Width()) + " x " +
                                 std::to_string(s.pixels.Height()) + " pixels");
    }
}

// Gives fully transparent pixels the colour of their visible neighbours (keeping them transparent),
// so that filtering between a sprite's edge and the clear pixels beside it blends towards the
// sprite's own colour instead of black. Each pass grows the coloured area by one pixel.
Engine::Image BleedColour(const Engine::Image& sprite, int passes) {
    Engine::Image out = sprite;
    const int w = out.Width();
    const int h = out.Height();
    // Marks the pixels that have a colour to hand on: at first the visible ones, later also those
    // filled by an earlier pass.
    std::vector<char> coloured(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            coloured[static_cast<std::size_t>(y) * w + x] = out.At(x, y).a > 0;
    }
    for (int pass = 0; pass < passes; ++pass) {
        // New pixels are marked in a copy, and the old marks decide who may give colour. Marking
        // them in place would let one pass smear a colour along the whole scan direction instead
        // of one pixel outwards.
        std::vector<char> next = coloured;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (coloured[static_cast<std::size_t>(y) * w + x]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        if (!coloured[static_cast<std::size_t>(ny) * w + nx]) continue;
                        const Engine::Color32 c = out.At(nx, ny);
                        r += c.r, g += c.g, b += c.b, ++n;
                    }
                }
                // No coloured neighbour yet: a later pass may reach this pixel. In a fully
                // transparent sprite this holds everywhere, and the picture comes back unchanged.
                if (n == 0) continue;
                // The plain average of the coloured neighbours, rounded down: reds of 200 and 101
                // give 150. Alpha stays 0, so the sprite looks the same when drawn unfiltered.
                out.Set(x, y,
                        {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                         static_cast<std::uint8_t>(b / n), 0});
                next[static_cast<std::size_t>(y) * w + x] = 1;
            }
        }
        coloured = std::move(next);
    }
    return out;
}

// Copies the sprite to (x, y) and repeats its outermost rows and columns `extrude` times around it.
void Blit(Engine::Image& page, const Engine::Image& sprite, int x, int y, int extrude) {
    const int w = sprite.Width();
    const int h = sprite.Height();
    for (int dy = -extrude; dy < h + extrude; ++dy) {
        // Clamping does the repeating: with h = 10 and extrude = 1, dy runs from -1 to 10, and
        // rows -1 and 10 read rows 0 and 9. Corners repeat the corner pixel in the same way. The
        // caller must leave `extrude` pixels of room on all four sides.
        const int sy = std::clamp(dy, 0, h - 1);
        for (int dx = -extrude; dx < w + extrude; ++dx) {
            page.Set(x + dx, y + dy, sprite.At(std::clamp(dx, 0, w - 1), sy));
        }
    }
}

// "UI.png", "3": "UI.3.png".
std::string InsertBeforeExtension(const std::string& image, const std::string& part) {
    const std::size_t dot = image.rfind('.');
    const std::string stem = dot == std::string::npos ? image : image.substr(0, dot);
    // A name without a dot gets ".png": "UI" and "3" become "UI.3.png".
    const std::string extension = dot == std::string::npos ? ".png" : image.substr(dot);
    return stem + "." + part + extension;
}

std::string StripeName(const std::string& image, int number) {
    return InsertBeforeExtension(image, std::to_string(number));
}

// Stripes of equal height, the last one lower when the page does not divide evenly.
std::vector<PageStripe> CutIntoStripes(const Engine::Image& page, const std::string& image,
                                       int count) {
    // Rounded up, so there are at most `count` stripes but sometimes fewer: 10 rows in 4 stripes
    // give 3, 3, 3 and 1, while 9 rows give only three stripes of 3. `count` must be at least 1,
    // which BuildAtlas checks.
    const int rows = (page.Height() + count - 1) / count;
    std::vector<PageStripe> stripes;
    for (int top = 0; top < page.Height(); top += rows) {
        const int height = std::min(rows, page.Height() - top);
        Engine::Image pixels = Engine::Image::ForOverwrite(page.Width(), height);
        // Copies whole rows in one block, padding bytes included if there are any. This relies on
        // the stripe having the page's pitch, which is why it is created with the page's width.
        std::copy_n(page.Data() + static_cast<std::size_t>(top) * page.Pitch(),
                    static_cast<std::size_t>(height) * page.Pitch(), pixels.Data());
        // The number is the count of stripes so far, so names start at 0 and follow the order from
        // top to bottom.
        stripes.push_back({StripeName(image, static_cast<int>(stripes.size())), std::move(pixels)});
    }
    return stripes;
}

}  // namespace

BuiltAtlas BuildAtlas(const std::vector<SpriteSource>& sprites, const AtlasOptions& options) {
    // Two neighbours each grow by `extrude` into the gap between them, so twice that must fit into
    // the padding: padding 4 allows an extrusion of 2. The test also refuses a negative padding.
    if (options.extrude < 0 || options.extrude * 2 > options.padding) {
        throw std::runtime_error("the extrusion must lie between 0 and half the padding");
    }
    if (options.stripes < 1) throw std::runtime_error("the page needs at least one stripe");
    // Names must be unique over all pages, not just within one, because the index lists the
    // sprites of every page together.
    std::set<std::string> names;
    // The main page ("") sorts first.
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SpriteSource& s = sprites[i];
        CheckSprite(s);
        if (!names.insert(s.name).second)
            throw std::runtime_error("sprite " + s.name + " is listed twice");
        // Groups hold positions in `sprites`, which spares copying the pictures.
        groups[s.page].push_back(i);
    }

    BuiltAtlas built{{}, AtlasIndex{options.atlas, {}, {}}};
    for (const auto& [group, members] : groups) {
        std::vector<PackSize> sizes;
        for (const std::size_t i : members)
            sizes.push_back({sprites[i].pixels.Width(), sprites[i].pixels.Height()});
        const PackedPage packed = PackOnSmallestPage(sizes, options.padding, options.maxSize);
        // The packer tries power-of-two pages, but the page kept ends one padding after the
        // outermost sprites. A single 10 x 10 sprite with padding 4 is packed at (4, 4) on 32 x
        // 32, and its page becomes 18 x 18.
        int width = 0, height = 0;
        for (std::size_t k = 0; k < members.size(); ++k) {
            width = std::max(width, packed.places[k].x + sizes[k].width + options.padding);
            height = std::max(height, packed.places[k].y + sizes[k].height + options.padding);
        }
        const int page = static_cast<int>(built.pages.size());
        // `out` points into built.pages and would dangle if the vector grew, so no other page may
        // be added before this round of the loop ends.
        BuiltPage& out = built.pages.emplace_back(
            BuiltPage{group.empty() ? options.image : InsertBeforeExtension(options.image, group),
                      Engine::Image(width, height),
                      {}});
        for (std::size_t k = 0; k < members.size(); ++k) {
            const SpriteSource& s = sprites[members[k]];
            const PackPlace at = packed.places[k];
            // Colour is bled before the copy so that the extruded ring repeats the bled edge
            // pixels too.
            Blit(out.pixels, BleedColour(s.pixels, BLEED_PASSES), at.x, at.y, options.extrude);
            // The index records the sprite's own rectangle, without the extruded ring around it.
            built.index.sprites.push_back(
                {s.name, page, at.x, at.y, s.pixels.Width(), s.pixels.Height(), s.border, s.pivot});
        }
        out.stripes = CutIntoStripes(out.pixels, out.image, options.stripes);
        AtlasPage& listed = built.index.pages.emplace_back(AtlasPage{{}, width, height});
        for (const PageStripe& stripe : out.stripes) listed.stripes.push_back(stripe.file);
    }
    // Sprites were added page by page. Sorting them is harmless to the lookup because each carries
    // its page number; the pages themselves must keep their order.
    std::sort(built.index.sprites.begin(), built.index.sprites.end(),
              [](const AtlasSprite& a, const AtlasSprite& b) { return a.name < b.name; });
    return built;
}

}  // namespace ArtTools
