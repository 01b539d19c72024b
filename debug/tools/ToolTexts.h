#pragma once
// The tools' fixed texts, in one place so the console's font atlas holds exactly their characters.
#include <string_view>

namespace Debug::ToolTexts {

inline constexpr std::string_view kLevelTool = "关卡";
inline constexpr std::string_view kMenuTitle = "GM控制台";
inline constexpr std::string_view kClose = "关闭";
inline constexpr std::string_view kClientNotReady = "Client\n未初始化";
// "第" n "关", and "解锁至第" n "关".
inline constexpr std::string_view kLevelPrefix = "第";
inline constexpr std::string_view kLevelSuffix = "关";
inline constexpr std::string_view kUnlockPrefix = "解锁至第";

// Every character above, for the font atlas.
inline constexpr std::string_view kAllGlyphs = "关卡GM控制台关闭Client未初始化第解锁至";

}  // namespace Debug::ToolTexts
