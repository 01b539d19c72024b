#pragma once
// Carries out a parsed request with the key assets of its keys folder.
#include "tools/encipher/CommandLine.h"

namespace Encipher {

// The text for standard output (empty when the result went to --out). Cipher, key and file
// failures raise.
std::string Convert(const Request& request);

}  // namespace Encipher
