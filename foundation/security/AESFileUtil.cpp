#include "foundation/security/AESFileUtil.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "foundation/security/AESUtil.h"

namespace KPlugin::Security::AESFileUtil {

std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                        std::string_view iv) {
    return AESUtil::Decrypt(Files::ReadFileText(path), key, iv);
}

void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                  std::string_view iv) {
    Files::WriteFileAtomically(path, AESUtil::Encrypt(text, key, iv));
}

Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    return AESUtil::Decrypt(Files::ReadFileBytes(path), key, iv);
}

void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                   std::string_view key, std::string_view iv) {
    Files::WriteFileAtomically(path, AESUtil::Encrypt(bytes, key, iv));
}

}  // namespace KPlugin::Security::AESFileUtil
