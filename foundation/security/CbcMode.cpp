#include "foundation/security/CbcMode.h"

#include <nettle/cbc.h>

namespace KPlugin::Security {
namespace {

using CbcFunction = decltype(&nettle_cbc_encrypt);

Bytes Run(CbcFunction mode, const BlockCipher& cipher, std::span<const std::uint8_t> iv,
          std::span<const std::uint8_t> data) {
    Bytes chain(iv.begin(), iv.end());  // nettle advances the IV in place
    Bytes out(data.size());
    if (!data.empty()) {
        mode(cipher.context, cipher.function, cipher.blockSize, chain.data(), data.size(),
             out.data(), data.data());
    }
    return out;
}

}  // namespace

Bytes CbcEncrypt(const BlockCipher& cipher, std::span<const std::uint8_t> iv,
                 std::span<const std::uint8_t> data) {
    return Run(&nettle_cbc_encrypt, cipher, iv, data);
}

Bytes CbcDecrypt(const BlockCipher& cipher, std::span<const std::uint8_t> iv,
                 std::span<const std::uint8_t> data) {
    return Run(&nettle_cbc_decrypt, cipher, iv, data);
}

}  // namespace KPlugin::Security
