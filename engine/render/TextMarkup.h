#pragma once
// Rich-text markup: `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=name>` and `<size=N>`, closed
// by `</color>` and `</size>`, nested. A tag that is malformed, unclosed or closed out of order is
// shown as typed, so a broken string is visible rather than silently restyled.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color32.h"

namespace Engine {

struct TextRun {
    std::u32string text;
    Color32 color;
    int size = 0;

    bool operator==(const TextRun&) const = default;
};

// Runs in reading order; neighbours always differ in colour or size.
std::vector<TextRun> ParseMarkup(std::string_view utf8, Color32 color, int size);

// "#rrggbb", "#rrggbbaa" or one of the usual colour names ("red", "white", "orange", ...).
std::optional<Color32> ParseMarkupColor(std::string_view value);

}  // namespace Engine
