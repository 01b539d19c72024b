/*
 * Puts one fixed prefix before each text and passes it to the engine log at info, warning or error
 * level, so updater lines can be picked out of a shared log.
 */
#include "net/update/UpdaterLog.h"

#include <string>

#include "engine/core/Log.h"

namespace KPlugin::Update::UpdaterLog {
namespace {

std::string Line(std::string_view text) { return "[UPDATER_LOG] " + std::string(text); }

}  // namespace

void Log(std::string_view text) { Engine::Log::Info(Line(text)); }
void LogWaring(std::string_view text) { Engine::Log::Warning(Line(text)); }
void LogError(std::string_view text) { Engine::Log::Error(Line(text)); }
void LogException(const std::exception& exception) { LogError(exception.what()); }

}  // namespace KPlugin::Update::UpdaterLog
