#pragma once
// The player's progress on disk: one JSON object in the file "SaveData" of the save-file cache,
// whose members are the modules' save values under their keys.
#include "foundation/json/JObject.h"

namespace GameClient {

inline constexpr const char* SAVE_FILE = "SaveData";

// The save document; an empty one when there is no file yet. A file that cannot be used (not
// JSON, cut short, not an object, unreadable) is set aside beside itself as "SaveData.damaged"
// (".damaged.1", ... when that exists) with a warning, so that the next save does not destroy
// what might still be recovered by hand, and the game starts from the empty document.
KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> ReadSaveDocument();

// Replaces the file with the document's text. Throws std::runtime_error when it is not written
// (the cache reports the cause to its error sink).
void WriteSaveDocument(const KPlugin::Data::Json::JObject& document);

}  // namespace GameClient
