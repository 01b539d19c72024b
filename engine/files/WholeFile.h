#pragma once
// Whole files in and out. Writes are atomic: a reader, or a crash at any moment, sees either the
// old content or the new one, never a mix or a truncated file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The file's bytes, or nothing when there is no such file. Throws std::system_error for any
// other failure (a folder in its place, no permission, a read error).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Writes a temporary file in the same folder, flushes it to the disk, renames it over the target
// and flushes the folder. Throws std::system_error on failure; the target is then untouched and
// no temporary file is left behind. The folder must exist.
void WriteWholeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Engine
