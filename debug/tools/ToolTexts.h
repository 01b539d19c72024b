#pragma once
// The tools' fixed texts, in one place so the console's font atlas holds exactly their characters.
#include <string>
#include <string_view>

#include "ui_framework/testbeds/UIStackTest.h"

namespace Debug::ToolTexts {

inline constexpr std::string_view LEVEL_TOOL = "关卡";
inline constexpr std::string_view MENU_TITLE = "GM控制台";
inline constexpr std::string_view CLOSE = "关闭";
inline constexpr std::string_view CLIENT_NOT_READY = "Client\n未初始化";
// "第" n "关", and "解锁至第" n "关".
inline constexpr std::string_view LEVEL_PREFIX = "第";
inline constexpr std::string_view LEVEL_SUFFIX = "关";
inline constexpr std::string_view UNLOCK_PREFIX = "解锁至第";

// Every text above and the stack test's captions, for the font atlas (it keeps each character
// once).
inline std::string AllGlyphs() {
    std::string glyphs;
    for (std::string_view text : {LEVEL_TOOL, MENU_TITLE, CLOSE, CLIENT_NOT_READY, LEVEL_PREFIX,
                                  LEVEL_SUFFIX, UNLOCK_PREFIX})
        glyphs += text;
    for (std::string_view label : KUI::UIStackTest::BUTTON_LABELS) glyphs += label;
    return glyphs;
}

}  // namespace Debug::ToolTexts
