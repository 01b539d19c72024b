#pragma once
// The two failures the cipher helpers raise; nothing in this folder catches them, callers decide.
#include <stdexcept>

namespace KPlugin::Security {

// Text that should be Base64 (or a key asset's text form) is malformed.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A key or IV of the wrong size, a weak DES key, a ciphertext of a wrong length or a bad block
// fill.
class CryptographicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace KPlugin::Security
