#include "foundation/security/AESUtil.h"

#include "foundation/security/Base64.h"
#include "foundation/security/CbcMode.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/SecurityErrors.h"

#include <nettle/aes.h>
#include <nettle/nettle-meta.h>

namespace KPlugin::Security::AESUtil {
namespace {

constexpr std::size_t BLOCK = AES_BLOCK_SIZE;

const nettle_cipher& CipherForKey(std::size_t keySize) {
    switch (keySize) {
        case AES128_KEY_SIZE:
            return nettle_aes128;
        case AES192_KEY_SIZE:
            return nettle_aes192;
        case AES256_KEY_SIZE:
            return nettle_aes256;
        default:
            throw CryptographicError("an AES key must be 16, 24 or 32 bytes, not " +
                                     std::to_string(keySize));
    }
}

// Key schedule for one call; big enough for every key size.
class AesKey {
public:
    enum class Direction { Encrypt, Decrypt };

    AesKey(std::string_view key, std::string_view iv, Direction direction)
        : cipher_(CipherForKey(key.size())), iv_(AsBytes(iv)), direction_(direction) {
        if (iv.size() != BLOCK) {
            throw CryptographicError("an AES IV must be 16 bytes, not " +
                                     std::to_string(iv.size()));
        }
        auto setKey =
            direction == Direction::Encrypt ? cipher_.set_encrypt_key : cipher_.set_decrypt_key;
        setKey(&context_, AsBytes(key).data());
    }

    Bytes Run(std::span<const std::uint8_t> data) const {
        bool encrypt = direction_ == Direction::Encrypt;
        BlockCipher block{&context_, encrypt ? cipher_.encrypt : cipher_.decrypt, BLOCK};
        return encrypt ? CbcEncrypt(block, iv_, data) : CbcDecrypt(block, iv_, data);
    }

private:
    const nettle_cipher& cipher_;
    std::span<const std::uint8_t> iv_;
    Direction direction_;
    union {
        aes128_ctx aes128;
        aes192_ctx aes192;
        aes256_ctx aes256;
    } context_;
};

Bytes EncipherRaw(std::span<const std::uint8_t> plain, std::string_view key, std::string_view iv) {
    AesKey aes(key, iv, AesKey::Direction::Encrypt);
    Bytes filled(plain.begin(), plain.end());
    filled.resize((plain.size() + BLOCK - 1) / BLOCK * BLOCK, 0);
    return aes.Run(filled);
}

Bytes DecipherRaw(std::span<const std::uint8_t> cipher, std::string_view key, std::string_view iv) {
    AesKey aes(key, iv, AesKey::Direction::Decrypt);
    if (cipher.size() % BLOCK != 0) {
        throw CryptographicError("AES ciphertext of " + std::to_string(cipher.size()) +
                                 " bytes is not a whole number of 16-byte blocks");
    }
    Bytes plain = aes.Run(cipher);
    while (!plain.empty() && plain.back() == 0) {
        plain.pop_back();
    }
    return plain;
}

}  // namespace

Bytes Encrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv) {
    return ToBytes(Encrypt(AsText(bytes), key, iv));
}

std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Base64Encode(EncipherRaw(AsBytes(text), key, iv));
}

std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    Bytes plain = DecipherRaw(Base64Decode(text), key, iv);
    return std::string(AsText(plain));
}

Bytes Decrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv) {
    return DecipherRaw(Base64Decode(AsText(bytes)), key, iv);
}

std::string DefaultEncrypt(std::string_view text) {
    const KeyPair pair = AESKey::Default();
    return Encrypt(text, pair.key, pair.iv);
}

std::string DefaultDecrypt(std::string_view text) {
    const KeyPair pair = AESKey::Default();
    return Decrypt(text, pair.key, pair.iv);
}

}  // namespace KPlugin::Security::AESUtil
