#pragma once
// AES in CBC mode with the last block filled up with zero bytes, and its Base64 text forms. The key
// text's UTF-8 bytes are the key (16, 24 or 32 bytes), the IV text's the IV (16 bytes).
//
// Zero fill records no length, so deciphering drops every trailing zero byte: data that ends in
// NUL bytes does not survive a round trip, and the empty input enciphers to the empty text.
#include "foundation/security/Bytes.h"

namespace KPlugin::Security::AESUtil {

// Plaintext bytes -> the UTF-8 bytes of the ciphertext's Base64 text.
Bytes Encrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv);
// Text -> the ciphertext's Base64 text.
std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);

// Base64 text -> the plaintext with trailing zero bytes removed.
std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
// The UTF-8 bytes of Base64 text -> the plaintext bytes with trailing zero bytes removed.
Bytes Decrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv);

// The text forms with the key and IV of the "AESKey" asset.
std::string DefaultEncrypt(std::string_view text);
std::string DefaultDecrypt(std::string_view text);

}  // namespace KPlugin::Security::AESUtil
