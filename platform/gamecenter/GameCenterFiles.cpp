/*
 * Builds the client's file paths on one "kgame" folder and wraps reading, writing and removing so
 * that a failure comes back as an empty reference or false. CreateFolders is the exception, as it
 * uses the throwing form of create_directories. KGameCenter runs it before it loads anything, so
 * the event folder is there when the journal lists it.
 */
#include "platform/gamecenter/GameCenterFiles.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/files/AppFolders.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"

namespace KPlugin::KGameCenter::Files {

namespace {

std::filesystem::path RootIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "kgame";
}

}  // namespace

std::filesystem::path Root() { return RootIn(Engine::AppFolders::PersistentDataPath()); }
std::filesystem::path EventFolder() { return Root() / "event"; }
std::filesystem::path PendingFile() { return EventFolder() / "pending"; }
std::filesystem::path SessionFile() { return Root() / "session"; }
std::filesystem::path ParamFile() { return Root() / "param"; }
std::filesystem::path ConfigFile() { return Root() / "config"; }
std::filesystem::path SessionFileLocation() {
    return RootIn(Engine::AppFolders::PersistentDataLocation()) / "session";
}

void CreateFolders() { std::filesystem::create_directories(EventFolder()); }

// Absent and unusable files both give an empty reference, so callers need one check; an absent
// file is not logged, since a first run has none.
JRef<JToken> Read(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return {};
    try {
        return JToken::Parse(KPlugin::Files::ReadFileText(file));
    } catch (const std::exception& e) {
        Engine::Log::Warning("[KGameCenter] " + file.string() + " is not used: " + e.what());
        return {};
    }
}

bool Write(const std::filesystem::path& file, const JToken& value) {
    try {
        KPlugin::Files::WriteFileAtomically(file, value.ToString());
        return true;
    } catch (const std::exception& e) {
        // What was to be written stays in memory and goes out with the next write or upload.
        Engine::Log::Error(std::string("[KGameCenter] ") + e.what());
        return false;
    }
}

// False covers both a file that was not there and one that could not be removed, as the error code
// is discarded.
bool Remove(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::remove(file, error);
}

}  // namespace KPlugin::KGameCenter::Files
