#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding), the text form of every ciphertext.
#include "foundation/security/Bytes.h"

namespace KPlugin::Security {

std::string Base64Encode(std::span<const std::uint8_t> bytes);

// White space between the characters is skipped; anything else malformed (a foreign character,
// missing or misplaced padding) raises FormatError.
Bytes Base64Decode(std::string_view text);

}  // namespace KPlugin::Security
