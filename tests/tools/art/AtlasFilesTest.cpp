// The atlas index and the packer's inputs as text: what the engine's loader and the build rely on.
#include <gtest/gtest.h>

#include <string>

#include "tools/art/AtlasIndex.h"
#include "tools/art/AtlasManifest.h"

namespace ArtTools {
namespace {

// The two pages differ in their number of stripes, and the second sprite sits on page 1 with an
// empty border, so a stripe, page number or border lost in either direction makes the two indexes
// unequal.
TEST(AtlasIndex, RoundTripsThroughItsText) {
    const AtlasIndex index{"UI",
                           {{{"UI.0.png", "UI.1.png"}, 256, 128}, {{"UI.Wheel.pix"}, 40, 60}},
                           {{"Btn", 0, 4, 8, 160, 128, {48, 40, 48, 44}, {0.5, 0.5}},
                            {"Hand", 1, 2, 4, 30, 50, {}, {0.3, 0.03}}}};
    EXPECT_EQ(ReadAtlasIndex(WriteAtlasIndex(index)), index);
}

// Sprite "a" leaves out page, border and pivot altogether. Sprite "b" gives one side of its
// border, and the other three must come out as 0.
TEST(AtlasIndex, ReadsMissingPagesBordersAndPivotsAsTheirDefaults) {
    const AtlasIndex index = ReadAtlasIndex(
        R"({"format":3,"atlas":"UI","pages":[{"stripes":["UI.0.png"],"width":64,"height":64}],
            "sprites":[{"name":"a","x":1,"y":2,"w":3,"h":4},{"name":"b","x":9,"y":9,"w":3,"h":4,"border":{"left":1}}]})");
    // An ASSERT, because the lines below index the list and would read past the end of a shorter
    // one.
    ASSERT_EQ(index.sprites.size(), 2u);
    EXPECT_EQ(index.sprites[0].page, 0);
    EXPECT_EQ(index.sprites[0].border, SpriteBorder{});
    EXPECT_EQ(index.sprites[0].pivot, SpritePivot{});
    EXPECT_EQ(index.sprites[1].border, (SpriteBorder{1, 0, 0, 0}));
}

TEST(AtlasIndex, RefusesWhatIsNotAnIndex) {
    // In order: empty text, an array, the formats 1 and 2, a page without a height, a sprite
    // without its rectangle, and a sprite on page 1 when the only page is 0.
    for (
        const char* text :
        {"", "[]", R"({"format":1,"atlas":"UI","image":"x","width":1,"height":1,"sprites":[]})",
         R"({"format":2,"atlas":"UI","stripes":["x"],"width":1,"height":1,"sprites":[]})",
         R"({"format":3,"atlas":"UI","pages":[{"stripes":["x"],"width":1}],"sprites":[]})",
         R"({"format":3,"atlas":"UI","pages":[{"stripes":["x"],"width":1,"height":1}],"sprites":[{"name":"a"}]})",
         R"({"format":3,"atlas":"UI","pages":[{"stripes":["x"],"width":1,"height":1}],
             "sprites":[{"name":"a","page":1,"x":0,"y":0,"w":1,"h":1}]})"}) {
        EXPECT_THROW(ReadAtlasIndex(text), std::runtime_error) << text;
    }
}

TEST(AtlasManifest, ReadsSpritesWithAndWithoutSidecars) {
    // Fields are split by tabs: name, picture, sidecar, page. The text mixes a CRLF ending, a
    // blank line, an empty sidecar and a line of two fields, and its five lines give four entries.
    const auto entries = ReadManifest(
        "Btn\t/a/Btn.png\t/s/Button.sprite.json\r\n\nStar\t/a/Star.png\t\nDot\t/a/Dot.png\n"
        "Disc\t/a/Disc.png\t\tWheel_2\n");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "Btn");
    EXPECT_EQ(entries[0].png, "/a/Btn.png");
    EXPECT_EQ(entries[0].sidecar, "/s/Button.sprite.json");
    EXPECT_TRUE(entries[0].page.empty());
    EXPECT_TRUE(entries[1].sidecar.empty());
    EXPECT_TRUE(entries[2].sidecar.empty());
    EXPECT_TRUE(entries[3].sidecar.empty());
    EXPECT_EQ(entries[3].page, "Wheel_2");
}

TEST(AtlasManifest, RefusesMalformedLinesByNumber) {
    // One field, five fields, an empty name, a bad line after a good one, and page names holding a
    // path or a space.
    for (const char* text : {"onlyname\n", "a\tb\tc\td\te\n", "\tb.png\n", "ok\tok.png\nbad\n",
                             "a\tb.png\t\t../up\n", "a\tb.png\t\tWith space\n"}) {
        // Caught by hand rather than with EXPECT_THROW because the message is checked too. FAIL
        // returns from the test, so the first text accepted ends the loop.
        try {
            ReadManifest(text);
            FAIL() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("manifest line"), std::string::npos);
        }
    }
}

TEST(Sidecar, ReadsBordersAndPivotWithDefaults) {
    const SpriteLayout layout =
        ReadSidecar(R"({"border":{"left":48,"right":48,"top":40},"pivot":{"y":0.1}})");
    // The initialiser order is left, bottom, right, top: the missing bottom is the 0 in second
    // place.
    EXPECT_EQ(layout.border, (SpriteBorder{48, 0, 48, 40}));
    EXPECT_EQ(layout.pivot, (SpritePivot{0.5, 0.1}));
    EXPECT_EQ(ReadSidecar("{}").border, SpriteBorder{});
}

TEST(Sidecar, RefusesMisspeltKeysAndWrongTypes) {
    // An unknown key is an error at either level, so a misspelt "border" cannot quietly leave a
    // sprite without its slices.
    for (const char* text : {R"({"borders":{}})", R"({"border":{"lef":4}})", R"({"pivot":{"z":1}})",
                             R"({"border":{"left":"4"}})", R"([1])", "{"}) {
        EXPECT_THROW(ReadSidecar(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace ArtTools
