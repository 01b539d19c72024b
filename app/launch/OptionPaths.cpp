/*
 * Checks the data folder and screenshot path from the command line without creating anything, and
 * returns the first problem as text. NotWritable judges one folder; the two callers choose which
 * folder to ask about.
 */
#include "app/launch/OptionPaths.h"

#include <unistd.h>

#include <system_error>

namespace App {
namespace {

namespace fs = std::filesystem;

// Why nothing can be made inside `folder`; nothing when it is a folder the game may write to.
std::optional<std::string> NotWritable(const fs::path& folder) {
    // Takes errors instead of letting them throw; a failed query counts as "no", so a path that
    // cannot be looked up is reported as missing.
    std::error_code error;
    if (!fs::exists(folder, error)) return "there is no folder " + folder.string();
    if (!fs::is_directory(folder, error)) return folder.string() + " is not a folder";
    // Making an entry in a folder needs both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return folder.string() + " is a folder the game may not write to";
    return std::nullopt;
}

std::optional<std::string> DataFolderMistake(const fs::path& dataDir) {
    std::error_code error;
    // Made absolute so that the climb below has parents to follow: "saves" alone has an empty one.
    const fs::path folder = fs::absolute(dataDir, error);
    if (fs::exists(folder, error)) {
        if (const auto why = NotWritable(dataDir)) return "--data-dir " + *why;
        return std::nullopt;
    }
    // The game makes the folder and those above it that are missing.
    fs::path existing = folder.parent_path();
    // Climbs to the nearest ancestor that exists: for /home/me/a/b with only /home/me present, it
    // passes a and stops at /home/me. The root is its own parent, so has_relative_path ends the
    // climb there.
    while (!fs::exists(existing, error) && existing.has_relative_path())
        existing = existing.parent_path();
    if (const auto why = NotWritable(existing))
        return "--data-dir " + dataDir.string() + " cannot be made: " + *why;
    return std::nullopt;
}

std::optional<std::string> ScreenshotMistake(const fs::path& screenshot) {
    std::error_code error;
    if (fs::is_directory(screenshot, error))
        return "--screenshot " + screenshot.string() + " is a folder, not a file";
    // A bare name such as "shot.png" has no parent and is judged by the current folder.
    const fs::path folder =
        screenshot.has_parent_path() ? screenshot.parent_path() : fs::current_path(error);
    if (const auto why = NotWritable(folder))
        return "--screenshot " + screenshot.string() + " cannot be written: " + *why;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckWritablePaths(const Options& options) {
    // Flags that were not given are not checked, and a data folder mistake hides one about the
    // screenshot.
    if (options.dataDir) {
        if (auto mistake = DataFolderMistake(*options.dataDir)) return mistake;
    }
    if (options.screenshot) return ScreenshotMistake(*options.screenshot);
    return std::nullopt;
}

}  // namespace App
