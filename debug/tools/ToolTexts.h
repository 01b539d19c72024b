#pragma once
// The tools' fixed texts, in one place so the console's font atlas holds exactly their characters.
#include <string_view>

namespace Debug::ToolTexts {

inline constexpr std::string_view LEVEL_TOOL = "关卡";
inline constexpr std::string_view MENU_TITLE = "GM控制台";
inline constexpr std::string_view CLOSE = "关闭";
inline constexpr std::string_view CLIENT_NOT_READY = "Client\n未初始化";
// "第" n "关", and "解锁至第" n "关".
inline constexpr std::string_view LEVEL_PREFIX = "第";
inline constexpr std::string_view LEVEL_SUFFIX = "关";
inline constexpr std::string_view UNLOCK_PREFIX = "解锁至第";

// Every character above, for the font atlas.
inline constexpr std::string_view ALL_GLYPHS = "关卡GM控制台关闭Client未初始化第解锁至";

}  // namespace Debug::ToolTexts
