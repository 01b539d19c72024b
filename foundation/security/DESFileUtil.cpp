#include "foundation/security/DESFileUtil.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/KeyAssets.h"

namespace KPlugin::Security::DESFileUtil {

std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                        std::string_view iv) {
    return DESUtil::Decrypt(Files::ReadFileText(path), key, iv);
}

std::string DefaultRead(const std::filesystem::path& path) {
    return ReadAllText(path, DESKey::DefaultKey(), DESKey::DefaultIV());
}

void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                  std::string_view iv) {
    Files::WriteFileAtomically(path, DESUtil::Encrypt(text, key, iv));
}

void DefaultWrite(const std::filesystem::path& path, std::string_view text) {
    WriteAllText(path, text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

void DefaultEncrypt(const std::filesystem::path& source, const std::filesystem::path& target) {
    DefaultWrite(target, Files::ReadFileText(source));
}

void DefaultDecrypt(const std::filesystem::path& source, const std::filesystem::path& target) {
    Files::WriteFileAtomically(target, DefaultRead(source));
}

Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    return DESUtil::Decrypt(Files::ReadFileBytes(path), key, iv);
}

void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                   std::string_view key, std::string_view iv) {
    Files::WriteFileAtomically(path, DESUtil::Encrypt(bytes, key, iv));
}

}  // namespace KPlugin::Security::DESFileUtil
