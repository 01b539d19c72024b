#pragma once
// Replaces a file's whole content so that a crash or a full disk leaves either the old content or
// the new one, never a torn mix: the data goes to a temporary file in the same folder, is flushed
// to the disk, and is renamed over the target; the folder is flushed too, so the rename survives a
// power cut. The folder must exist. Failures raise std::system_error naming the path and leave the
// old file untouched.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace KPlugin::Files {

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

}  // namespace KPlugin::Files
