#pragma once
// Where the game-centre client keeps its state: "kgame/" in the persistent data folder, every
// file plain JSON text written whole and atomically. A file that is missing or cannot be read
// or parsed reads as absent, so a damaged file costs what it held and nothing more.
#include <filesystem>

#include "foundation/json/JToken.h"

namespace KPlugin::KGameCenter::Files {

using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

std::filesystem::path Root();         // "kgame/"
std::filesystem::path EventFolder();  // "kgame/event/": one journal file per started batch
std::filesystem::path PendingFile();  // "kgame/event/pending"
std::filesystem::path SessionFile();  // "kgame/session"
// SessionFile without making sure the data folder exists, which costs a look at the disk: for
// the session's writer thread, which makes the folders itself.
std::filesystem::path SessionFileLocation();
std::filesystem::path ParamFile();   // "kgame/param"
std::filesystem::path ConfigFile();  // "kgame/config"

void CreateFolders();
JRef<JToken> Read(const std::filesystem::path& file);
// A failed write is logged and gives false; the caller carries on with what it holds in memory.
bool Write(const std::filesystem::path& file, const JToken& value);
// True when a file was there and is gone.
bool Remove(const std::filesystem::path& file);

}  // namespace KPlugin::KGameCenter::Files
