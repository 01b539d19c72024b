/*
 * Lays out short texts with a made-up font of round widths, so that expected positions can be
 * worked out by hand. Layout turns markup into runs and places them; the tests then read
 * coordinates from the result or regroup its glyphs into lines. Spaces and newlines move the pen
 * but leave no glyph.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

// A font whose glyphs are `size` wide (CJK twice that), with kerning between "A" and "V".
class FixedFont final : public GlyphSource {
public:
    // Full-width punctuation and ￥ lie above the bound and count double, while × lies below it:
    // 金币×10 measures 20 + 20 + 10 + 10 + 10 at size 10.
    float Advance(char32_t c, int size) override {
        return c >= 0x2E80 ? 2.0f * size : static_cast<float>(size);
    }
    float Kerning(char32_t l, char32_t r, int) override {
        return l == U'A' && r == U'V' ? -3.0f : 0.0f;
    }
    LineMetrics Line(int size) override { return {size * 0.8f, size * 0.2f}; }
};

std::vector<std::u32string> Lines(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    float baseline = -1;
    for (const PlacedGlyph& g : layout.glyphs) {
        // A change of baseline opens a new string, so an empty line leaves no entry.
        if (g.baseline != baseline) lines.emplace_back();
        baseline = g.baseline;
        lines.back() += g.codepoint;
    }
    return lines;
}

TextLayout Layout(const char* text, TextStyle style) {
    FixedFont font;
    auto runs = ParseMarkup(text, style.color, style.size);
    return LayoutText(runs, style, font);
}

struct WrapCase {
    const char* text;
    float wrap;
    std::vector<std::u32string> lines;
};

TEST(TextLayout, BreaksLinesAtWordsCjkAndNewlines) {
    // At size 10, 中文 takes 40 of 45, but the comma would make it 60, so the break moves back
    // before 文. ￥1 takes 30 of 35 and the next digit would overflow.
    const WrapCase cases[] = {
        {"one two three", 0, {U"onetwothree"}},
        {"one two three", 70, {U"onetwo", U"three"}},
        {"one  two", 30, {U"one", U"two"}},
        {"abcdefgh", 30, {U"abc", U"def", U"gh"}},
        {"a\n\nb", 0, {U"a", U"b"}},
        {"中文字符", 45, {U"中文", U"字符"}},
        {"金币×10", 45, {U"金币", U"×10"}},
        // Closing punctuation stays with the character before it, opening with the one after.
        {"中文，字", 45, {U"中", U"文，", U"字"}},
        {"￥12.50", 35, {U"￥1", U"2.5", U"0"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style;
        style.size = 10;
        style.wrapWidth = c.wrap;
        EXPECT_EQ(Lines(Layout(c.text, style)), c.lines);
    }
}

TEST(TextLayout, MeasuresLinesAndAlignsThemInTheBox) {
    TextStyle style;
    style.size = 10;
    style.wrapWidth = 100;
    style.align = TextAlign::Right;
    TextLayout right = Layout("abc d", style);
    EXPECT_EQ(right.width, 100);
    EXPECT_EQ(right.lines, 1);
    EXPECT_EQ(right.height, 10);
    // Five advances fill 50 of 100, so the line shifts right by 50.
    EXPECT_EQ(right.glyphs.front().x, 50);
    EXPECT_EQ(right.glyphs.back().x, 90);

    style.align = TextAlign::Center;
    style.wrapWidth = 0;
    TextLayout centred = Layout("abcd\nab", style);
    EXPECT_EQ(centred.width, 40);
    EXPECT_EQ(centred.height, 20);
    // With no wrap width the box is the widest line, 40; the second is 20 wide and starts at (40 -
    // 20) / 2.
    EXPECT_EQ(centred.glyphs[4].x, 10);
    EXPECT_EQ(centred.glyphs[4].baseline, 18);
}

TEST(TextLayout, MixedSizesShareABaselineAndKerningPullsPairsTogether) {
    TextStyle style;
    style.size = 10;
    TextLayout layout = Layout("AV<size=30>x</size>", style);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].x, 7);
    // The largest run sets the baseline of the line: 30 * 0.8 = 24.
    EXPECT_EQ(layout.glyphs[0].baseline, 24);
    EXPECT_EQ(layout.glyphs[2].baseline, 24);
    EXPECT_EQ(layout.glyphs[2].size, 30);
    EXPECT_EQ(layout.width, 47);
    EXPECT_EQ(layout.height, 30);
}

TEST(TextLayout, EmptyTextIsOneEmptyLine) {
    TextStyle style;
    style.size = 10;
    TextLayout layout = Layout("", style);
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_EQ(layout.width, 0);
    EXPECT_EQ(layout.height, 10);
}

}  // namespace
}  // namespace Engine
