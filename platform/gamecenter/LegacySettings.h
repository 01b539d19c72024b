#pragma once
// Versions of the game before the "kgame/" folder kept the client's state in plain settings.
// Their values move into the files once, and the settings are deleted.
#include <cstdint>

namespace KPlugin::KGameCenter {

void MigrateLegacySettings(std::int64_t now);

}  // namespace KPlugin::KGameCenter
