/*
 * Feeds markup strings to the parser and compares the resulting runs, each a text with its colour
 * and size. Tags that pair up and have a usable value vanish from the text and restyle what they
 * enclose; others stay in it as ordinary characters. The colour reader is tested on its own as
 * well.
 */
#include "engine/render/TextMarkup.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr Color32 BASE{10, 20, 30, 255};
constexpr Color32 RED{255, 0, 0, 255};

struct MarkupCase {
    const char* text;
    std::vector<TextRun> runs;
};

TEST(TextMarkup, SplitsTextIntoStyledRuns) {
    // An inner tag replaces just its own attribute and the outer value returns when it closes. In
    // the crossed case the size pair matches, so both colour tags turn into text, the closing one
    // at size 9.
    const MarkupCase cases[] = {
        {"plain", {{U"plain", BASE, 20}}},
        {"<color=red>12</color>", {{U"12", RED, 20}}},
        {"a<color=#00ff0080>b</color>c",
         {{U"a", BASE, 20}, {U"b", {0, 255, 0, 128}, 20}, {U"c", BASE, 20}}},
        {"<size=40>大<color=RED>字</color></size>", {{U"大", BASE, 40}, {U"字", RED, 40}}},
        {"<color=red><color=blue>x</color>y</color>",
         {{U"x", {0, 0, 255, 255}, 20}, {U"y", RED, 20}}},
        {"<color=red></color>", {}},
        // Broken markup stays visible as typed.
        {"<color=red>open", {{U"<color=red>open", BASE, 20}}},
        {"close</color>", {{U"close</color>", BASE, 20}}},
        {"<color=nosuch>x</color>", {{U"<color=nosuch>x</color>", BASE, 20}}},
        {"<size=0>x</size>", {{U"<size=0>x</size>", BASE, 20}}},
        {"<size=12px>x</size>", {{U"<size=12px>x</size>", BASE, 20}}},
        {"<color=red><size=9>x</color></size>",
         {{U"<color=red>", BASE, 20}, {U"x</color>", BASE, 9}}},
        {"1 < 2 > 0", {{U"1 < 2 > 0", BASE, 20}}},
        {"<b>x</b>", {{U"<b>x</b>", BASE, 20}}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseMarkup(c.text, BASE, 20), c.runs);
    }
}

TEST(TextMarkup, ReadsHexAndNamedColours) {
    // Six digits imply an alpha of 255; eight give it explicitly, and letter case does not matter.
    EXPECT_EQ(ParseMarkupColor("#FFa500"), (Color32{255, 165, 0, 255}));
    EXPECT_EQ(ParseMarkupColor("orange"), (Color32{255, 165, 0, 255}));
    EXPECT_EQ(ParseMarkupColor("#12345678"), (Color32{0x12, 0x34, 0x56, 0x78}));
    for (const char* bad : {"#12345", "#gg0000", "", "#", "redd"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseMarkupColor(bad));
    }
}

}  // namespace
}  // namespace Engine
