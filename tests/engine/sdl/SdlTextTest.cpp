/*
 * Tests SdlText, which picks a font for each character, measures text and rasterises it with
 * markup and wrapping, and TextTextureCache, which turns the resulting images into textures and
 * reuses them. The cache fixture extends the text fixture with a HeadlessRenderer, whose count of
 * live textures shows what the cache has created and destroyed. The fonts come from FindFonts, and
 * one test names the files it expects, so the results depend on the fonts found.
 */
#include "engine/sdl/SdlText.h"

#include <gtest/gtest.h>

#include "engine/render/HeadlessRenderer.h"
#include "engine/render/TextTextureCache.h"
#include "engine/sdl/FontFinder.h"
#include "foundation/text/Utf8.h"

namespace Engine {
namespace {

// Counts pixels more than half opaque, so faint edges do not pass for ink.
int InkedPixels(const Image& image) {
    int inked = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) inked += image.At(x, y).a > 128 ? 1 : 0;
    }
    return inked;
}

class SdlTextTest : public testing::Test {
protected:
    SdlText text{FindFonts()};
};

// What the game shows: Simplified and Traditional Chinese, Latin, and its symbols.
TEST_F(SdlTextTest, EveryScriptAndSymbolTheGameShowsHasAGlyph) {
    const char* samples[] = {
        "开始游戏 金币不足",
        "開始遊戲 繁體中文",
        "Level 12: Well done!",
        "✚",
        "∞",
        "￥12.50",
        "×3",
        "0123456789",
        "，。！？：（）",
        ".,:;!?()[]%+-/",
        "éüß",
    };
    TextStyle style;
    style.size = 28;
    for (const char* sample : samples) {
        SCOPED_TRACE(sample);
        for (char32_t c : KPlugin::Text::Decode(sample)) {
            if (c == U' ') continue;
            // FontFor gives an index into the font chain, or -1 when no font has the character.
            EXPECT_GE(text.FontFor(c), 0) << "U+" << std::hex << static_cast<int>(c);
        }
        RasterisedText out = text.Rasterise(sample, style);
        EXPECT_EQ(out.metrics.missingGlyphs, 0);
        EXPECT_GT(out.image.Width(), 0);
        // A size above zero would also hold for a blank picture, so ink is counted as well.
        EXPECT_GT(InkedPixels(out.image), 10);
    }
}

TEST_F(SdlTextTest, FallsBackThroughTheChainAndCountsWhatNoFontHas) {
    const auto& fonts = text.Fonts();
    ASSERT_GE(fonts.size(), 2u);
    EXPECT_EQ(fonts[text.FontFor(U'✚')].filename(), "DejaVuSans.ttf");
    EXPECT_EQ(fonts[text.FontFor(U'￥')].filename(), "wqy-microhei.ttc");
    EXPECT_EQ(fonts[text.FontFor(U'中')].filename(), "wqy-microhei.ttc");
    // A private-use code point is in no font: it is counted, and drawn as the first font's box.
    TextMetrics metrics = text.Measure("a\uE000b", TextStyle());
    // The escape takes exactly four hex digits, so the b after it is a letter of its own and one
    // character of three is missing.
    EXPECT_EQ(metrics.missingGlyphs, 1);
    EXPECT_EQ(text.FontFor(U'\uE000'), -1);
}

TEST_F(SdlTextTest, MarkupColoursTheGlyphsAndTheTintIsLeftToTheDrawList) {
    TextStyle style;
    style.size = 40;
    // White is the base colour, so a glyph that missed the markup would be counted under `other`.
    style.color = Color32::White();
    RasterisedText out = text.Rasterise("<color=red>金币</color>", style);
    int red = 0, other = 0;
    for (int y = 0; y < out.image.Height(); ++y) {
        for (int x = 0; x < out.image.Width(); ++x) {
            Color32 p = out.image.At(x, y);
            // Soft edge pixels are left out; the solid parts of the glyphs decide.
            if (p.a < 200) continue;
            (p.r > 200 && p.g < 60 && p.b < 60 ? red : other)++;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_EQ(other, 0);
}

TEST_F(SdlTextTest, WrapsToTheWidthAndGrowsByALinePerBreak) {
    TextStyle style;
    style.size = 24;
    TextMetrics one = text.Measure("Watch a video to get 50 coins", style);
    // Set after the first measurement, which therefore stays on one line and gives the height of a
    // single line.
    style.wrapWidth = 150;
    RasterisedText wrapped = text.Rasterise("Watch a video to get 50 coins", style);
    EXPECT_EQ(one.lines, 1);
    EXPECT_GT(wrapped.metrics.lines, 1);
    // A wrapped image takes the full wrap width, even if its longest line is shorter.
    EXPECT_EQ(wrapped.image.Width(), 150);
    EXPECT_FLOAT_EQ(wrapped.metrics.height, one.height * wrapped.metrics.lines);
    EXPECT_EQ(wrapped.image.Height(), static_cast<int>(std::ceil(wrapped.metrics.height)));
}

TEST(SdlTextFonts, RefusesAnEmptyChainAndFontsThatDoNotOpen) {
    EXPECT_THROW(SdlText(std::vector<std::filesystem::path>{}), RenderError);
    EXPECT_THROW(SdlText(std::vector<std::filesystem::path>{"/nonexistent/font.ttf"}), RenderError);
    // FindFonts returns a list given to it without checking that the files exist; it is SdlText
    // that refuses them.
    EXPECT_EQ(FindFonts({"/my/font.ttf"}), std::vector<std::filesystem::path>{"/my/font.ttf"});
}

// Each cache is a local of its test, so it goes before this renderer, which it still needs to
// destroy its textures.
class TextTextureCacheTest : public SdlTextTest {
protected:
    HeadlessRenderer renderer;
};

TEST_F(TextTextureCacheTest, RasterisesOnceAndReusesTheTexture) {
    TextTextureCache cache(renderer, text);
    TextStyle style;
    const auto& first = cache.Get("金币 ×3", style);
    TextureId texture = first.texture;
    EXPECT_TRUE(texture);
    EXPECT_EQ(cache.Get("金币 ×3", style).texture, texture);
    // The colour is part of what identifies an entry, so the same words in red are a second miss
    // and a second texture.
    style.color = Color32{255, 0, 0, 255};
    EXPECT_NE(cache.Get("金币 ×3", style).texture, texture);
    EXPECT_EQ(cache.Hits(), 1u);
    EXPECT_EQ(cache.Misses(), 2u);
    // Blank text has nothing to draw and gets no texture, so the live count stays at two.
    EXPECT_FALSE(cache.Get("   ", style).texture);
    EXPECT_EQ(renderer.LiveTextures(), 2u);
}

TEST_F(TextTextureCacheTest, EvictsTheLeastRecentlyUsedButNothingDrawnThisFrame) {
    TextTextureCache cache(renderer, text, 2);
    TextStyle style;
    for (const char* label : {"a", "b", "c"}) cache.Get(label, style);
    // Three labels in one frame: over capacity, but all three textures stay valid this frame.
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(renderer.LiveTextures(), 3u);

    cache.BeginFrame();
    cache.Get("a", style);
    cache.BeginFrame();
    // Asking for a again left b unused the longest, so a and c remain.
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(renderer.LiveTextures(), 2u);
    std::size_t misses = cache.Misses();
    cache.Get("a", style);
    cache.Get("c", style);
    EXPECT_EQ(cache.Misses(), misses);
    // b has to be rasterised again, which proves that it was the one evicted.
    cache.Get("b", style);
    EXPECT_EQ(cache.Misses(), misses + 1);
}

// The level clock: each second's text replaces one unseen for long enough, and the texture of
// the text it replaces is destroyed, so a running clock holds a few textures, not one a second.
TEST_F(TextTextureCacheTest, AClockHoldsAFewTexturesNotOneASecond) {
    constexpr std::size_t UNSEEN = 3;
    // The capacity of 256 is far above what the test uses, so it is the limit on unseen entries
    // that evicts.
    TextTextureCache cache(renderer, text, 256, UNSEEN);
    TextStyle style;
    for (int second = 0; second < 20; ++second) {
        for (int frame = 0; frame < 2; ++frame) {
            cache.BeginFrame();
            cache.Get("Level 12", style);
            EXPECT_TRUE(cache.Get("00:" + std::to_string(10 + second), style).texture);
        }
    }
    // One miss for the level label and 20 for the clock texts 00:10 to 00:29; the second frame of
    // each second is served from the cache.
    EXPECT_EQ(cache.Misses(), 21u);
    // The label, drawn in each frame, takes one place and leaves at most three for clock texts.
    EXPECT_LE(cache.Size(), 1 + UNSEEN);
    EXPECT_EQ(renderer.LiveTextures(), cache.Size());
}

TEST_F(TextTextureCacheTest, DestroysItsTexturesWithIt) {
    {
        // The inner scope ends the cache while the renderer lives on to be asked for its count.
        TextTextureCache cache(renderer, text);
        cache.Get("x", TextStyle());
        EXPECT_EQ(renderer.LiveTextures(), 1u);
    }
    EXPECT_EQ(renderer.LiveTextures(), 0u);
}

}  // namespace
}  // namespace Engine
