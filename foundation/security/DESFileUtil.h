#pragma once
// Whole files enciphered with DES (see DESUtil): the text forms hold Base64 text, the byte forms
// raw ciphertext. The packaged client configuration is a text-form file under the default key.
// Writes replace the file atomically.
#include "foundation/security/Bytes.h"

#include <filesystem>

namespace KPlugin::Security::DESFileUtil {

std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                        std::string_view iv);
std::string DefaultRead(const std::filesystem::path& path);
void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                  std::string_view iv);
void DefaultWrite(const std::filesystem::path& path, std::string_view text);

// A plain text file enciphered into another file with the default key, and the reverse.
void DefaultEncrypt(const std::filesystem::path& source, const std::filesystem::path& target);
void DefaultDecrypt(const std::filesystem::path& source, const std::filesystem::path& target);

Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv);
void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                   std::string_view key, std::string_view iv);

}  // namespace KPlugin::Security::DESFileUtil
