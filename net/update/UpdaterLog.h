#pragma once
// The update manager's log lines, each "[UPDATER_LOG] " and the text.
#include <exception>
#include <string_view>

namespace KPlugin::Update::UpdaterLog {

void Log(std::string_view text);
void LogWaring(std::string_view text);
void LogError(std::string_view text);
// The exception's message at the error level.
void LogException(const std::exception& exception);

}  // namespace KPlugin::Update::UpdaterLog
