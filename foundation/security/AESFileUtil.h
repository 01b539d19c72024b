#pragma once
// Whole files holding AES Base64 text (see AESUtil). Writes replace the file atomically.
#include "foundation/security/Bytes.h"

#include <filesystem>

namespace KPlugin::Security::AESFileUtil {

std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                        std::string_view iv);
void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                  std::string_view iv);

Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv);
void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                   std::string_view key, std::string_view iv);

}  // namespace KPlugin::Security::AESFileUtil
