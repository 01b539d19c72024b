#pragma once
// MD5 digests as 32 lower-case hexadecimal characters, two per byte in byte order: the form the
// settings keys are stored under and patch files are published with.
#include "foundation/security/Bytes.h"

#include <filesystem>

namespace KPlugin::Security::MD5Util {

std::string GetMD5(std::string_view text);
std::string GetMD5(std::span<const std::uint8_t> bytes);
// The file is read in pieces, so large patch files need no buffer of their size.
std::string GetMD5ForFile(const std::filesystem::path& path);

// Compares a computed digest with a published one that may be in upper case (ASCII letters only).
bool EqualIgnoreCase(std::string_view a, std::string_view b);

}  // namespace KPlugin::Security::MD5Util
