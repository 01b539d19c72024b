/*
 * Places text in three steps. Paragraphs cuts the runs at line feeds into measured items,
 * BreakParagraph cuts each paragraph into ranges of items, and LayoutText goes through those lines
 * from top to bottom to set pen positions and baselines. Lines hold indices and placed lines hold
 * pointers into the paragraphs, so the paragraphs must stay unchanged once breaking has begun.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace Engine {
namespace {

struct Item {
    char32_t codepoint;
    int size;
    Color32 color;
    float advance;
    float kernBefore;  // against the previous item; dropped when a line starts here
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// The ranges take in Hangul syllables and full-width forms, so Korean text may break between
// syllables too.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view CLOSING =
        U",.!?;:)]}%\u201D\u2019\u2026\u3001\u3002\u300B\u300D\u300F"
        U"\u3011\u3009\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F";
    return CLOSING.find(c) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view OPENING =
        U"([{$\u201C\u2018\u3008\u300A\u300C\u300E\u3010\uFF08\uFFE5";
    return OPENING.find(c) != std::u32string_view::npos;
}

// The order of the tests matters: a break after a space is allowed whatever follows, even a
// closing mark, while a space itself never starts a line. Two Latin letters give false, so words
// hold together.
bool CanBreakBetween(char32_t left, char32_t right) {
    if (IsSpace(left)) return true;
    if (IsSpace(right) || NoBreakBefore(right) || NoBreakAfter(left)) return false;
    return IsCjk(left) || IsCjk(right);
}

struct Line {
    std::size_t begin, end;  // items of the paragraph
};

// Greedy breaking of one paragraph (no '\n' inside) into lines no wider than `wrap` (0: never).
std::vector<Line> BreakParagraph(const std::vector<Item>& items, float wrap) {
    std::vector<Line> lines;
    std::size_t start = 0, n = items.size();
    // The body runs at least once, so an empty paragraph still yields one empty line and blank
    // lines keep their height.
    while (true) {
        float width = 0;
        std::size_t lastBreak = 0, i = start;
        for (; i < n; ++i) {
            float advance = items[i].advance + (i > start ? items[i].kernBefore : 0);
            // The first item is taken even if it alone is too wide; without that a narrow wrap
            // would loop forever. Spaces may run past the edge, as VisibleWidth does not count
            // them at the end.
            if (wrap > 0 && i > start && !IsSpace(items[i].codepoint) && width + advance > wrap)
                break;
            width += advance;
            if (i + 1 < n && CanBreakBetween(items[i].codepoint, items[i + 1].codepoint))
                lastBreak = i + 1;
        }
        // With a wrap of 50 and every advance 10, "abc defg" overflows at 'e' (i = 5). The last
        // break is 4, so the line is "abc " and the next starts at 'd'. Without a break the line
        // ends at i, inside the word.
        std::size_t end = (i < n && lastBreak > start) ? lastBreak : i;
        lines.push_back({start, end});
        start = end;
        while (start < n && IsSpace(items[start].codepoint)) ++start;
        if (start >= n) break;
    }
    return lines;
}

// Must add advances and kerning just as LayoutText moves its pen, or centred and right-aligned
// lines would shift.
float VisibleWidth(const std::vector<Item>& items, const Line& line) {
    std::size_t end = line.end;
    while (end > line.begin && IsSpace(items[end - 1].codepoint)) --end;
    float width = 0;
    for (std::size_t i = line.begin; i < end; ++i)
        width += items[i].advance + (i > line.begin ? items[i].kernBefore : 0);
    return width;
}

std::vector<std::vector<Item>> Paragraphs(std::span<const TextRun> runs, GlyphSource& glyphs) {
    std::vector<std::vector<Item>> paragraphs(1);
    for (const TextRun& run : runs) {
        for (char32_t c : run.text) {
            if (c == U'\n') {
                paragraphs.emplace_back();
                continue;
            }
            // Has to come before the next test, which drops control characters, carriage returns
            // among them.
            if (c == U'\t') c = U' ';
            if (c < 0x20 || c == 0x7F) continue;
            auto& items = paragraphs.back();
            float kern = 0;
            // The previous item may belong to another run: a change of colour inside a word keeps
            // its kerning, a change of size drops it.
            if (!items.empty() && items.back().size == run.size)
                kern = glyphs.Kerning(items.back().codepoint, c, run.size);
            items.push_back({c, run.size, run.color, glyphs.Advance(c, run.size), kern});
        }
    }
    return paragraphs;
}

}  // namespace

TextLayout LayoutText(std::span<const TextRun> runs, const TextStyle& style, GlyphSource& glyphs) {
    struct PlacedLine {
        const std::vector<Item>* items;
        Line line;
        float width;
    };
    std::vector<std::vector<Item>> paragraphs = Paragraphs(runs, glyphs);
    std::vector<PlacedLine> lines;
    float widest = 0;
    for (const auto& items : paragraphs) {
        for (const Line& line : BreakParagraph(items, style.wrapWidth)) {
            lines.push_back({&items, line, VisibleWidth(items, line)});
            widest = std::max(widest, lines.back().width);
        }
    }

    TextLayout layout;
    // With a wrap width the box keeps that width even if the lines are shorter, and alignment
    // refers to the box.
    layout.width = style.wrapWidth > 0 ? style.wrapWidth : widest;
    layout.lines = static_cast<int>(lines.size());
    float top = 0;
    for (const PlacedLine& placed : lines) {
        const std::vector<Item>& items = *placed.items;
        LineMetrics metrics = glyphs.Line(style.size);
        // Only an empty line takes its height from the style. Otherwise the maximum starts at
        // zero, so a line made up of small runs is not held to the style's size.
        if (placed.line.end > placed.line.begin) metrics = {};
        for (std::size_t i = placed.line.begin; i < placed.line.end; ++i) {
            LineMetrics m = glyphs.Line(items[i].size);
            metrics.ascent = std::max(metrics.ascent, m.ascent);
            metrics.descent = std::max(metrics.descent, m.descent);
        }
        // In a box of 200 a line of 120 starts at 40 when centred and at 80 when right-aligned.
        float x = style.align == TextAlign::Left     ? 0
                  : style.align == TextAlign::Center ? (layout.width - placed.width) / 2
                                                     : layout.width - placed.width;
        for (std::size_t i = placed.line.begin; i < placed.line.end; ++i) {
            const Item& item = items[i];
            if (i > placed.line.begin) x += item.kernBefore;
            if (!IsSpace(item.codepoint)) {
                layout.glyphs.push_back(
                    {item.codepoint, item.size, item.color, x, top + metrics.ascent});
            }
            x += item.advance;
        }
        // The spacing scales the last line too, and so the total height: ascent 20, descent 5 and
        // spacing 1.2 add 30.
        top += (metrics.ascent + metrics.descent) * style.lineSpacing;
    }
    layout.height = top;
    return layout;
}

}  // namespace Engine
