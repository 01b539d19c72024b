#pragma once
// A test-scene behaviour for the cipher helpers: enciphers `toEncry` with the default key, then
// deciphers `toDecry` and reads the plain text as a JSON object, logging how long each took.
#include <string>

#include "engine/core/Behaviour.h"

namespace Debug {

class AESTest final : public Engine::Behaviour {
public:
    std::string toEncry;
    std::string toDecry;

    // The result goes into `toDecry`.
    void Encry();
    // Throws when the plain text is not a JSON object, as the cipher test should fail loudly.
    void Decry();
};

}  // namespace Debug
