#pragma once
// How the account service keeps passwords: never the password itself, only PBKDF2-HMAC-SHA256
// of it under a random salt of its own, so a copied accounts file gives no password away and two
// equal passwords do not look equal.
#include <string>
#include <string_view>

namespace Service {

struct PasswordHash {
    static constexpr unsigned ITERATIONS = 100000;

    std::string salt;  // hex
    std::string hash;  // hex
    unsigned iterations = ITERATIONS;

    // A new random salt each time.
    static PasswordHash Make(std::string_view password);
    // Compares in constant time.
    bool Matches(std::string_view password) const;
};

// `bytes` random bytes as lower-case hex, from the system's random source.
std::string RandomHex(std::size_t bytes);

}  // namespace Service
