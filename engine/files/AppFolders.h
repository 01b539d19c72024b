#pragma once
// Where the game keeps what it writes and where it finds what it ships.
//
// The persistent data folder holds the settings, the save file, downloaded patches and caches:
// $XDG_DATA_HOME/ballsort, else ~/.local/share/ballsort, unless the command line chose another.
// The packaged content folder holds the shipped resources; its "streaming-assets" folder holds the
// files that are read as plain files rather than as resources.
#include <filesystem>

#include "engine/application/Environment.h"

namespace Engine {

class AppFolders {
public:
    // The persistent data folder, created (with its parents) when it is missing.
    // Throws std::system_error when it cannot be created.
    static std::filesystem::path PersistentDataPath();
    // Where that folder is, without looking at the disk: for a writer that makes the folder
    // itself, away from the game's thread.
    static std::filesystem::path PersistentDataLocation();
    // Chooses another persistent data folder; an empty path goes back to the default.
    static void SetPersistentDataPath(std::filesystem::path folder);

    // The packaged content folder: the folder "content" beside the executable unless set; when
    // there is none, the one the build assembled (build/<preset>/content). That choice is made
    // on the first call and kept.
    static std::filesystem::path ContentPath();
    static void SetContentPath(std::filesystem::path folder);
    static std::filesystem::path StreamingAssetsPath();
};

// The XDG rule on its own: a relative XDG_DATA_HOME is ignored, as the XDG rules require. Without
// HOME the account's home folder is used. Throws std::runtime_error when no home folder is known.
std::filesystem::path DefaultPersistentDataPath(const Environment& environment);

}  // namespace Engine
