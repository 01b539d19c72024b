#pragma once
// The player's progress on disk: one JSON object in the file "SaveData" of the save-file cache,
// whose members are the modules' save values under their keys.
#include <filesystem>

#include "foundation/json/JObject.h"

namespace GameClient {

inline constexpr const char* SAVE_FILE = "SaveData";

// The save document; an empty one when there is no file yet. A file that cannot be used (not
// JSON, cut short, not an object, unreadable) is set aside beside itself as "SaveData.damaged"
// (".damaged.1", ... when that exists) with a warning, so that the next save does not destroy
// what might still be recovered by hand, and the game starts from the empty document. A member
// that is not an object (a module's value is always one) is damage too: the file is copied aside
// the same way, that member is dropped and the other modules' members are kept.
KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> ReadSaveDocument();

// Where the save document is written: the file "SaveData" of the save-file cache.
std::filesystem::path SaveDocumentPath();

}  // namespace GameClient
