/*
 * Checks the atlas builder by building small atlases in memory and comparing pixels, positions and
 * names with the sources. The index tells where each sprite lies, so most tests look a sprite up
 * there and then read the page at that place, which ties index and pixels together. Further tests
 * cover grouping into pages, cutting pages into stripes, and the inputs that must be refused, with
 * the message each one gives.
 */
#include "tools/art/AtlasBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ArtTools {
namespace {

using Engine::Color32;
using Engine::Image;

// A sprite whose every pixel differs, so a misplaced copy shows.
Image Numbered(int w, int h) {
    // Red carries the column and green the row, times ten. The cast wraps at 256, so column 26
    // gives 260 - 256 = 4, but values repeat only 128 columns or rows apart. The one wider picture
    // here, 300 pixels, is used for a refusal and never compared.
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.Set(
                x, y,
                {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10), 200, 255});
    }
    return image;
}

// Returns a reference into index, so the index must outlive it. A missing name throws, which fails
// the test with that name instead of reading a wrong sprite.
const AtlasSprite& Find(const AtlasIndex& index, const std::string& name) {
    for (const AtlasSprite& s : index.sprites) {
        if (s.name == name) return s;
    }
    throw std::runtime_error("no sprite " + name);
}

TEST(BuildAtlas, CopiesEachSpriteWhereTheIndexSaysAndRingsItWithItsEdges) {
    // Given in the order b, a to show that the index sorts them. The borders of b fit its 7 by 5
    // pixels: 1 + 3 across and 2 + 1 down.
    const std::vector<SpriteSource> sources{{"b", Numbered(7, 5), {1, 2, 3, 1}, {0.25, 1}},
                                            {"a", Numbered(4, 9), {}, {}}};
    // The numbers are padding 4, extrusion 2 and the largest page side, 4096. An extrusion of 2 is
    // the most that a padding of 4 allows.
    const BuiltAtlas built = BuildAtlas(sources, {"T", "T.png", 4, 2, 4096});
    ASSERT_EQ(built.index.sprites.size(), 2u);
    EXPECT_EQ(built.index.sprites[0].name, "a");  // sorted by name
    EXPECT_EQ(built.index.atlas, "T");
    ASSERT_EQ(built.pages.size(), 1u);
    const Image& page = built.pages[0].pixels;
    // With no stripe count given the page is one stripe, whose file name gets its number before
    // the extension: T.png becomes T.0.png.
    EXPECT_EQ(built.index.pages,
              (std::vector<AtlasPage>{{{"T.0.png"}, page.Width(), page.Height()}}));
    for (const SpriteSource& source : sources) {
        const AtlasSprite& s = Find(built.index, source.name);
        EXPECT_EQ(s.w, source.pixels.Width());
        EXPECT_EQ(s.h, source.pixels.Height());
        EXPECT_EQ(s.border, source.border);
        EXPECT_EQ(s.pivot, source.pivot);
        for (int y = 0; y < s.h; ++y) {
            for (int x = 0; x < s.w; ++x)
                ASSERT_EQ(page.At(s.x + x, s.y + y), source.pixels.At(x, y));
        }
        // Two pixels of extrusion: the corner pixel repeats diagonally, edges outwards.
        EXPECT_EQ(page.At(s.x - 2, s.y - 2), source.pixels.At(0, 0));
        // s.x + s.w is the first column past the sprite, so the + 1 reads the second and last
        // extruded one. The row below is checked in the same way.
        EXPECT_EQ(page.At(s.x + s.w + 1, s.y + 1), source.pixels.At(s.w - 1, 1));
        EXPECT_EQ(page.At(s.x + 1, s.y + s.h + 1), source.pixels.At(1, s.h - 1));
    }
}

TEST(BuildAtlas, ClearPixelsTakeTheirNeighboursColourButStayClear) {
    // Apart from one opaque red pixel in the middle, the picture is clear, so any red elsewhere
    // must have been spread by the builder.
    Image dot(5, 5);
    dot.Set(2, 2, {255, 0, 0, 255});
    const BuiltAtlas built = BuildAtlas({{"dot", dot, {}, {}}}, {"T", "T.png", 2, 1, 4096});
    const AtlasSprite& s = built.index.sprites[0];
    const Image& page = built.pages.at(0).pixels;
    // The pixel left of the dot: its colour must turn red while its alpha stays 0, so it remains
    // invisible but blends correctly.
    const Color32 beside = page.At(s.x + 1, s.y + 2);
    EXPECT_EQ(beside.a, 0);
    EXPECT_EQ(beside.r, 255) << "filtering next to the dot would darken it";
    EXPECT_EQ(page.At(s.x + 2, s.y + 2), (Color32{255, 0, 0, 255}));
}

TEST(BuildAtlas, PutsEachGroupOnAPageOfItsOwnNoLargerThanItsSprites) {
    // The fifth value is the group. The empty group goes to the main page, and Wheel and Shop are
    // listed out of order to show that pages are sorted by name.
    const std::vector<SpriteSource> sources{{"wheel", Numbered(30, 30), {}, {}, "Wheel"},
                                            {"icon", Numbered(10, 6), {}, {}, ""},
                                            {"tag", Numbered(12, 5), {}, {}, "Shop"},
                                            {"coin", Numbered(8, 8), {}, {}, ""}};
    const BuiltAtlas built = BuildAtlas(sources, {"UI", "UI.png", 4, 1, 4096});
    ASSERT_EQ(built.pages.size(), 3u);
    // The main page first, then the groups by name.
    EXPECT_EQ(built.pages[0].image, "UI.png");
    EXPECT_EQ(built.pages[1].image, "UI.Shop.png");
    EXPECT_EQ(built.pages[2].image, "UI.Wheel.png");
    EXPECT_EQ(built.index.pages[2].stripes, std::vector<std::string>{"UI.Wheel.0.png"});
    // In the order of sources: wheel on page 2, icon on 0, tag on 1, coin on 0.
    const int expectedPage[] = {2, 0, 1, 0};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const AtlasSprite& s = Find(built.index, sources[i].name);
        ASSERT_EQ(s.page, expectedPage[i]) << s.name;
        const Image& page = built.pages[static_cast<std::size_t>(s.page)].pixels;
        EXPECT_EQ(page.At(s.x + s.w - 1, s.y + s.h - 1), sources[i].pixels.At(s.w - 1, s.h - 1))
            << s.name;
    }
    // A lone sprite's page is the sprite with the padding round it, not a power of two.
    EXPECT_EQ(built.index.pages[2].width, 4 + 30 + 4);
    EXPECT_EQ(built.index.pages[2].height, 4 + 30 + 4);
    EXPECT_EQ(built.pages[2].pixels.Width(), 38);
    // Works out each page's size again from the index: the furthest right and bottom sprite edges
    // plus the padding of 4. Equality means that no page carries spare columns or rows.
    for (std::size_t p = 0; p < built.pages.size(); ++p) {
        int right = 0, bottom = 0;
        for (const AtlasSprite& s : built.index.sprites) {
            if (s.page != static_cast<int>(p)) continue;
            right = std::max(right, s.x + s.w + 4);
            bottom = std::max(bottom, s.y + s.h + 4);
        }
        EXPECT_EQ(built.index.pages[p].width, right) << built.pages[p].image;
        EXPECT_EQ(built.index.pages[p].height, bottom) << built.pages[p].image;
    }
}

TEST(BuildAtlas, CutsThePageIntoStripesThatStackBackIntoIt) {
    // The last option asks for 3 stripes. The page is 4 + 14 + 4 = 22 rows high, and 22 / 3
    // rounded up gives 8 rows a stripe.
    const BuiltAtlas built =
        BuildAtlas({{"a", Numbered(20, 14), {}, {}}}, {"UI", "UI.png", 4, 1, 4096, 3});
    // A 22-row page in stripes of 8 rows: the last is lower.
    const BuiltPage& page = built.pages.at(0);
    ASSERT_EQ(page.pixels.Height(), 22);
    ASSERT_EQ(page.stripes.size(), 3u);
    EXPECT_EQ(built.index.pages.at(0).stripes,
              (std::vector<std::string>{"UI.0.png", "UI.1.png", "UI.2.png"}));
    // The page row at which the current stripe begins. It grows by each stripe's height, so a gap
    // or an overlap between stripes shows as differing pixels.
    int top = 0;
    for (const PageStripe& stripe : page.stripes) {
        ASSERT_EQ(stripe.pixels.Width(), page.pixels.Width());
        for (int y = 0; y < stripe.pixels.Height(); ++y) {
            for (int x = 0; x < stripe.pixels.Width(); ++x) {
                ASSERT_EQ(stripe.pixels.At(x, y), page.pixels.At(x, top + y))
                    << stripe.file << " row " << y;
            }
        }
        top += stripe.pixels.Height();
    }
    EXPECT_EQ(top, page.pixels.Height());
    // Two full stripes take 16 rows and leave 22 - 16 = 6.
    EXPECT_EQ(page.stripes.back().pixels.Height(), 6);
}

struct Refused {
    std::string name;
    std::vector<SpriteSource> sprites;
    AtlasOptions options;
    // Only a part of the expected text, looked for anywhere in the exception's message.
    std::string message;
};

void PrintTo(const Refused& c, std::ostream* out) { *out << c.name; }

class BuildAtlasRefuses : public testing::TestWithParam<Refused> {};

TEST_P(BuildAtlasRefuses, NamesTheProblem) {
    const Refused& c = GetParam();
    try {
        BuildAtlas(c.sprites, c.options);
        // Reached only if nothing was thrown. FAIL leaves the test body, and an exception of a
        // type other than runtime_error is not caught here and fails the test too.
        FAIL() << "built an atlas it should refuse";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

// Padding 4, extrusion 1 and pages up to 4096, all valid, so a case using these is refused for its
// sprites alone.
const AtlasOptions OPTIONS{"T", "T.png", 4, 1, 4096};

// Each case breaks one rule. Borders across are the first and third values, 6 + 5 = 11 over a
// width of 10; those down are the second and fourth, 4 + 7 = 11 over a height of 10. The negative
// border would fit by its sum and is refused for its sign. Extrusion 3 is more than half of
// padding 4, and a sprite 300 wide cannot go on a page of at most 256.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildAtlasRefuses,
    testing::Values(Refused{"repeated_name",
                            {{"x", Numbered(4, 4), {}, {}}, {"x", Numbered(2, 2), {}, {}}},
                            OPTIONS,
                            "x is listed twice"},
                    Refused{
                        "no_pixels", {{"empty", Image(), {}, {}}}, OPTIONS, "empty has no pixels"},
                    Refused{"no_name", {{"", Numbered(2, 2), {}, {}}}, OPTIONS, "no name"},
                    Refused{"borders_too_wide",
                            {{"wide", Numbered(10, 10), {6, 0, 5, 0}, {}}},
                            OPTIONS,
                            "wide: its borders"},
                    Refused{"borders_too_tall",
                            {{"tall", Numbered(10, 10), {0, 4, 0, 7}, {}}},
                            OPTIONS,
                            "tall: its borders"},
                    Refused{"negative_border",
                            {{"neg", Numbered(10, 10), {-1, 0, 0, 0}, {}}},
                            OPTIONS,
                            "neg: its borders"},
                    Refused{"extrusion_over_half_the_padding",
                            {{"a", Numbered(2, 2), {}, {}}},
                            {"T", "T.png", 4, 3, 4096},
                            "extrusion"},
                    Refused{"no_stripes",
                            {{"a", Numbered(2, 2), {}, {}}},
                            {"T", "T.png", 4, 1, 4096, 0},
                            "at least one stripe"},
                    Refused{"too_large",
                            {{"big", Numbered(300, 20), {}, {}}},
                            {"T", "T.png", 4, 1, 256},
                            "do not fit"}),
    [](const auto& test) { return test.param.name; });

// The limit of the border rule: 5 + 5 equals the 10 pixels in both directions and leaves no
// middle, which is still allowed. One pixel more is refused above.
TEST(BuildAtlas, AcceptsBordersThatExactlyFill) {
    EXPECT_NO_THROW(BuildAtlas({{"full", Numbered(10, 10), {5, 5, 5, 5}, {}}}, OPTIONS));
}

}  // namespace
}  // namespace ArtTools
