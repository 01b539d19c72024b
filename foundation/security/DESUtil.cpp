#include "foundation/security/DESUtil.h"

#include "foundation/security/Base64.h"
#include "foundation/security/CbcMode.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/SecurityErrors.h"

#include <nettle/des.h>
#include <algorithm>

namespace KPlugin::Security::DESUtil {
namespace {

constexpr std::size_t BLOCK = DES_BLOCK_SIZE;

// nettle's DES functions take a des_ctx; CBC calls through the generic block signature.
void EncipherBlocks(const void* context, std::size_t length, std::uint8_t* out,
                    const std::uint8_t* in) {
    des_encrypt(static_cast<const des_ctx*>(context), length, out, in);
}

void DecipherBlocks(const void* context, std::size_t length, std::uint8_t* out,
                    const std::uint8_t* in) {
    des_decrypt(static_cast<const des_ctx*>(context), length, out, in);
}

void CheckAscii8(std::string_view text, const char* what) {
    bool ascii = std::all_of(text.begin(), text.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (text.size() != DES_KEY_SIZE || !ascii) {
        throw CryptographicError(std::string("a DES ") + what + " must be 8 ASCII characters");
    }
}

class DesKey {
public:
    DesKey(std::string_view key, std::string_view iv) : iv_(AsBytes(iv)) {
        CheckAscii8(key, "key");
        CheckAscii8(iv, "IV");
        if (!des_set_key(&context_, AsBytes(key).data())) {
            throw CryptographicError("the DES key is a known weak key");
        }
    }

    Bytes Encipher(std::span<const std::uint8_t> plain) const {
        std::uint8_t fill = static_cast<std::uint8_t>(BLOCK - plain.size() % BLOCK);
        Bytes filled(plain.begin(), plain.end());
        filled.insert(filled.end(), fill, fill);
        return CbcEncrypt({&context_, &EncipherBlocks, BLOCK}, iv_, filled);
    }

    Bytes Decipher(std::span<const std::uint8_t> cipher) const {
        if (cipher.empty() || cipher.size() % BLOCK != 0) {
            throw CryptographicError("DES ciphertext of " + std::to_string(cipher.size()) +
                                     " bytes is not a whole, non-empty number of 8-byte blocks");
        }
        Bytes plain = CbcDecrypt({&context_, &DecipherBlocks, BLOCK}, iv_, cipher);
        std::uint8_t fill = plain.back();
        bool sound = fill >= 1 && fill <= BLOCK &&
                     std::all_of(plain.end() - fill, plain.end(),
                                 [fill](std::uint8_t b) { return b == fill; });
        if (!sound) {
            throw CryptographicError("the DES block fill is invalid (wrong key or damaged data)");
        }
        plain.resize(plain.size() - fill);
        return plain;
    }

private:
    std::span<const std::uint8_t> iv_;
    des_ctx context_;
};

}  // namespace

std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Base64Encode(DesKey(key, iv).Encipher(AsBytes(text)));
}

std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    Bytes plain = DesKey(key, iv).Decipher(Base64Decode(text));
    return std::string(AsText(plain));
}

Bytes Encrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv) {
    return DesKey(key, iv).Encipher(bytes);
}

Bytes Decrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv) {
    return DesKey(key, iv).Decipher(bytes);
}

std::string DefaultEncrypt(std::string_view text) {
    return Encrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::string DefaultDecrypt(std::string_view text) {
    return Decrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

Bytes DefaultEncrypt(std::span<const std::uint8_t> bytes) {
    return Encrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

Bytes DefaultDecrypt(std::span<const std::uint8_t> bytes) {
    return Decrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

}  // namespace KPlugin::Security::DESUtil
