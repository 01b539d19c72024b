#pragma once
// The files the update manager keeps in the download folder: patch files by their plain names,
// and the enciphered local index beside them.
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "net/update/PatchIndex.h"

namespace KPlugin::Update::PatchFolder {

inline constexpr std::string_view INDEX_FILE_NAME = ".patchIndex";

// A name the service may give a patch file: one plain file name inside the download folder. No
// separators or NUL, not "." or "..", and no leading "." (the index file and the temporary files
// of atomic writes live there under such names).
bool IsPlainPatchName(std::string_view name);

// The index file's patch set read with `versionCode` as the default version; throws when the
// file cannot be read, deciphered or parsed as a JSON object.
PatchIndex ReadIndex(const std::filesystem::path& file, int versionCode);
// Enciphered with the default DES key, replacing the file atomically; throws on failure.
void WriteIndex(const std::filesystem::path& file, const PatchIndex& index);

// Places the bytes under `name` (atomically) when their MD5 matches `md5` in any letter case;
// otherwise leaves the folder as it was and returns the digest the bytes have.
std::optional<std::string> PlaceVerified(const std::filesystem::path& folder, std::string_view name,
                                         std::span<const std::uint8_t> bytes, std::string_view md5);

// Every entry of the folder.
void Empty(const std::filesystem::path& folder);

}  // namespace KPlugin::Update::PatchFolder
