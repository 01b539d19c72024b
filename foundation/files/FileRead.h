#pragma once
// Whole-file reads that fail loudly: a missing or unreadable file raises std::system_error naming
// the path, so callers never mistake a failed read for an empty file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace KPlugin::Files {

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
std::string ReadFileText(const std::filesystem::path& path);

// Hands the file to `consume` piece by piece, for digests of files too large to hold at once.
void ReadFileInPieces(const std::filesystem::path& path,
                      const std::function<void(std::span<const std::uint8_t>)>& consume);

}  // namespace KPlugin::Files
