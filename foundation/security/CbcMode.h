#pragma once
// Cipher-block chaining over one of nettle's block functions; shared by the AES and DES helpers,
// which differ only in the cipher, the key checks and how they fill the last block.
#include "foundation/security/Bytes.h"

#include <nettle/nettle-types.h>

namespace KPlugin::Security {

struct BlockCipher {
    const void* context;
    nettle_cipher_func* function;
    std::size_t blockSize;
};

// The data must already be a whole number of blocks and the IV one block long.
Bytes CbcEncrypt(const BlockCipher& cipher, std::span<const std::uint8_t> iv,
                 std::span<const std::uint8_t> data);
Bytes CbcDecrypt(const BlockCipher& cipher, std::span<const std::uint8_t> iv,
                 std::span<const std::uint8_t> data);

}  // namespace KPlugin::Security
