#pragma once
// The key and IV texts of one key asset, and the text form the packaged assets are written in:
//
//   # comment
//   key=<key text>
//   iv=<iv text>
//
// Lines end with LF (a CR before it is dropped); blank lines and lines starting with "#" are
// skipped. The value is everything after the first "=", kept exactly (spaces are key bytes too).
// "key" and "iv" must each appear once; any other line raises FormatError naming its number.
#include <string>
#include <string_view>

namespace KPlugin::Security {

struct KeyPair {
    std::string key;
    std::string iv;

    bool operator==(const KeyPair&) const = default;
};

KeyPair ParseKeyPair(std::string_view text);

}  // namespace KPlugin::Security
