/*
 * Works out the persistent data folder and the content folder, each from an override if one is set
 * and otherwise from a default. The overrides and the remembered default content folder live in
 * one static FolderState that the AppFolders methods share. The persistent default is derived anew
 * on every call from the environment, then the user account; the content default is looked up on
 * disk once.
 */
#include "engine/files/AppFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

constexpr const char* GAME_FOLDER_NAME = "ballsort";

// An empty override means none is set.
struct FolderState {
    std::filesystem::path persistentOverride;
    std::filesystem::path contentOverride;
    // Found once: the executable does not move while it runs, and the lookup asks on every load.
    std::optional<std::filesystem::path> defaultContent;
};

FolderState& State() {
    static FolderState state;
    return state;
}

// sysconf gives -1 when the system names no limit, hence the 16384 fallback. getpwuid_r can return
// 0 and still find no entry, so `found` is tested as well. The strings of the entry lie in
// `buffer`, so the path is copied out before returning.
std::optional<std::filesystem::path> AccountHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] == '\0')
        return std::nullopt;
    return std::filesystem::path(found->pw_dir);
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path();
    return executable.parent_path();
}

std::filesystem::path DefaultContentPath() {
    std::filesystem::path beside = ExecutableFolder() / "content";
    // Programs run from the build tree (the game, tests, tools) find the folder the build
    // assembled.
    std::error_code error;
    // The error_code overloads make a missing or unreadable folder count as "no" instead of
    // throwing. When neither folder exists the one beside the executable is returned, so the
    // result need not exist.
    if (!std::filesystem::is_directory(beside, error) &&
        std::filesystem::is_directory(BALLSORT_BUILD_CONTENT_DIR, error))
        return BALLSORT_BUILD_CONTENT_DIR;
    return beside;
}

}  // namespace

std::filesystem::path DefaultPersistentDataPath(const Environment& environment) {
    if (auto dataHome = environment.Get("XDG_DATA_HOME")) {
        std::filesystem::path folder(*dataHome);
        // XDG_DATA_HOME=/data gives /data/ballsort. A relative value such as "data" falls through,
        // and with HOME=/home/u the result is /home/u/.local/share/ballsort.
        if (folder.is_absolute()) return folder / GAME_FOLDER_NAME;
    }
    std::optional<std::filesystem::path> home;
    if (auto variable = environment.Get("HOME")) home = std::filesystem::path(*variable);
    if (!home) home = AccountHome();
    if (!home) throw std::runtime_error("no home folder is known for the persistent data folder");
    return *home / ".local" / "share" / GAME_FOLDER_NAME;
}

std::filesystem::path AppFolders::PersistentDataPath() {
    std::filesystem::path folder = PersistentDataLocation();
    // Made sure of on every call: a player may delete the folder while the game runs.
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path AppFolders::PersistentDataLocation() {
    const FolderState& state = State();
    return state.persistentOverride.empty() ? DefaultPersistentDataPath(Environment::Process())
                                            : state.persistentOverride;
}

void AppFolders::SetPersistentDataPath(std::filesystem::path folder) {
    State().persistentOverride = std::move(folder);
}

std::filesystem::path AppFolders::ContentPath() {
    FolderState& state = State();
    // Checked before the remembered default, which an override leaves untouched; setting an empty
    // path later brings that default back without another lookup.
    if (!state.contentOverride.empty()) return state.contentOverride;
    if (!state.defaultContent) state.defaultContent = DefaultContentPath();
    return *state.defaultContent;
}

void AppFolders::SetContentPath(std::filesystem::path folder) {
    State().contentOverride = std::move(folder);
}

std::filesystem::path AppFolders::StreamingAssetsPath() {
    return ContentPath() / "streaming-assets";
}

}  // namespace Engine
