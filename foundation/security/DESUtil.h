#pragma once
// DES in CBC mode with PKCS#7 block fill. Key and IV are 8 ASCII characters each. The text forms
// carry the ciphertext as Base64 text; the byte forms are raw bytes in and out. Because the fill
// records its length, every plaintext (NUL bytes and the empty text included) survives a round
// trip, and the empty text enciphers to one whole block.
#include "foundation/security/Bytes.h"

namespace KPlugin::Security::DESUtil {

std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);

Bytes Encrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv);
Bytes Decrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv);

// The same with the key and IV of the "DESKey" asset.
std::string DefaultEncrypt(std::string_view text);
std::string DefaultDecrypt(std::string_view text);
Bytes DefaultEncrypt(std::span<const std::uint8_t> bytes);
Bytes DefaultDecrypt(std::span<const std::uint8_t> bytes);

}  // namespace KPlugin::Security::DESUtil
