#include "foundation/security/Base64.h"

#include "foundation/security/SecurityErrors.h"

#include <nettle/base64.h>

namespace KPlugin::Security {

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

Bytes Base64Decode(std::string_view text) {
    base64_decode_ctx context;
    base64_decode_init(&context);
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = bytes.size();
    if (!base64_decode_update(&context, &length, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&context)) {
        throw FormatError("the input is not valid Base64 text");
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace KPlugin::Security
