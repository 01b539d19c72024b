#pragma once
// Replaces a file's whole content so that a crash or a full disk leaves either the old content or
// the new one, never a torn mix: the data goes to a temporary file in the same folder, is flushed
// to the disk, and is renamed over the target; the folder is flushed too, so the rename survives a
// power cut. The folder must exist. Failures raise std::system_error naming the path and leave the
// old file untouched.
//
// A replaced file keeps its access rights. A new one follows the process's umask (0644 under the
// usual 022), or is the owner's only when it holds credentials; such a file, when it is replaced,
// keeps only the owner's rights.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace KPlugin::Files {

enum class NewFileAccess { FollowUmask, OwnerOnly };

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                         NewFileAccess access = NewFileAccess::FollowUmask);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         NewFileAccess access = NewFileAccess::FollowUmask);

// Removes, anywhere below `folder`, the temporary files that writes cut short by a crash left
// (".name.XXXXXX" beside "name"); returns how many. Only while nothing is being written there.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace KPlugin::Files
