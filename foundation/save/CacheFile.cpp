#include "foundation/save/CacheFile.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"

#include <iostream>

namespace {

struct CacheState {
    std::string rootDir;
    CacheFile::ErrorSink sink;
};

CacheState& State() {
    static CacheState state;
    return state;
}

void Report(std::string_view message) {
    if (State().sink) {
        State().sink(message);
    } else {
        std::cerr << "CacheFile: " << message << '\n';
    }
}

// The full path, or nothing (reported) while no root is set.
std::optional<std::filesystem::path> FullPath(std::string_view relativePath) {
    if (State().rootDir.empty()) {
        Report("the persistent data folder is not set");
        return std::nullopt;
    }
    return std::filesystem::path(State().rootDir + std::string(relativePath));
}

template <typename Data>
bool SaveData(std::string_view relativePath, Data data) {
    auto path = FullPath(relativePath);
    if (!path) {
        return false;
    }
    try {
        std::filesystem::create_directories(path->parent_path());
        KPlugin::Files::WriteFileAtomically(*path, data);
        return true;
    } catch (const std::exception& failure) {
        Report(failure.what());
        return false;
    }
}

}  // namespace

void CacheFile::SetRootDir(const std::filesystem::path& folder) {
    State().rootDir = folder.empty() ? std::string() : folder.string() + "/";
}

const std::string& CacheFile::RootDir() { return State().rootDir; }

void CacheFile::SetErrorSink(ErrorSink sink) { State().sink = std::move(sink); }

std::optional<std::string> CacheFile::Read(std::string_view relativePath) {
    auto path = FullPath(relativePath);
    std::error_code error;
    if (!path || !std::filesystem::exists(*path, error)) {
        return std::nullopt;
    }
    try {
        return KPlugin::Files::ReadFileText(*path);
    } catch (const std::exception& failure) {
        Report(failure.what());
        return std::nullopt;
    }
}

bool CacheFile::Save(std::string_view relativePath, std::string_view text) {
    return SaveData(relativePath, text);
}

bool CacheFile::Save(std::string_view relativePath, std::span<const std::uint8_t> bytes) {
    return SaveData(relativePath, bytes);
}

bool CacheFile::IsFileExist(std::string_view relativePath) {
    auto path = FullPath(relativePath);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

bool CacheFile::DeleteFile(std::string_view relativePath) {
    auto path = FullPath(relativePath);
    std::error_code error;
    if (!path || std::filesystem::is_directory(*path, error)) {
        return false;
    }
    std::filesystem::remove(*path, error);
    return !error;
}

bool CacheFile::IsDirExist(std::string_view relativePath) {
    auto path = FullPath(relativePath);
    std::error_code error;
    return path && std::filesystem::is_directory(*path, error);
}

bool CacheFile::DeleteDir(std::string_view relativePath) {
    auto path = FullPath(relativePath);
    std::error_code error;
    if (!path || !std::filesystem::is_directory(*path, error)) {
        return false;
    }
    std::filesystem::remove_all(*path, error);
    return !error;
}

void CacheFile::Clear() {
    const std::string& root = State().rootDir;
    if (root.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    std::filesystem::create_directories(root, ignored);
}
