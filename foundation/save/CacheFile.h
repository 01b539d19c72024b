#pragma once
// Files below the application's persistent data folder, the save document "SaveData" first of all.
// Paths are relative to RootDir and joined to it as they stand, sub-folders allowed. Nothing here
// raises: failures are reported to the error sink and answered with false or no value.
//
// A save replaces the file atomically (temporary file, flush, rename), so a crash or a full disk
// during a save leaves the previous save whole instead of a truncated file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class CacheFile {
public:
    using ErrorSink = std::function<void(std::string_view message)>;

    // The engine sets the persistent data folder at start-up; until then (or after setting the
    // empty path) every operation fails and Clear does nothing.
    static void SetRootDir(const std::filesystem::path& folder);
    // The folder followed by "/", or empty while unset.
    static const std::string& RootDir();
    // Where failures go; the engine routes them to its error log. Null writes to standard error.
    static void SetErrorSink(ErrorSink sink);

    // The file's text, or nothing when it is missing (not reported) or unreadable (reported).
    static std::optional<std::string> Read(std::string_view relativePath);
    // Create the file's folders when needed and replace the file's content.
    static bool Save(std::string_view relativePath, std::string_view text);
    static bool Save(std::string_view relativePath, std::span<const std::uint8_t> bytes);

    static bool IsFileExist(std::string_view relativePath);
    // True when the file is gone afterwards, also when there was none; false for a folder.
    static bool DeleteFile(std::string_view relativePath);
    static bool IsDirExist(std::string_view relativePath);
    // Deletes the folder with everything in it; false when there is no such folder.
    static bool DeleteDir(std::string_view relativePath);
    // Empties RootDir, ignoring failures (a partly emptied folder is possible).
    static void Clear();
};
