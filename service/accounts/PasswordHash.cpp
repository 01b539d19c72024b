/*
 * Turns a password into salted PBKDF2-HMAC-SHA256 hex text, and checks a password by deriving that
 * text again and comparing. Both directions feed the salt's hex characters, not the bytes they
 * spell, into the derivation, so changing that on one side alone would make stored hashes stop
 * matching.
 */
#include "service/accounts/PasswordHash.h"

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace Service {
namespace {

constexpr std::size_t SALT_BYTES = 16;
constexpr std::size_t HASH_BYTES = 32;
constexpr char HEX_DIGITS[] = "0123456789abcdef";

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // High half first: byte 0xAF becomes "af", so 16 salt bytes give 32 characters and 32 hash
        // bytes give 64.
        text += HEX_DIGITS[byte >> 4];
        text += HEX_DIGITS[byte & 0xF];
    }
    return text;
}

std::vector<std::uint8_t> Derive(std::string_view password, std::string_view salt,
                                 unsigned iterations) {
    std::vector<std::uint8_t> derived(HASH_BYTES);
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()),
                       iterations, salt.size(), reinterpret_cast<const std::uint8_t*>(salt.data()),
                       derived.size(), derived.data());
    return derived;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
    std::random_device source;
    std::vector<std::uint8_t> random(bytes);
    for (std::uint8_t& byte : random) byte = static_cast<std::uint8_t>(source() & 0xFF);
    return ToHex(random);
}

PasswordHash PasswordHash::Make(std::string_view password) {
    PasswordHash made;
    made.salt = RandomHex(SALT_BYTES);
    made.hash = ToHex(Derive(password, made.salt, made.iterations));
    return made;
}

bool PasswordHash::Matches(std::string_view password) const {
    // PBKDF2 needs at least one iteration, so a record with none matches no password.
    if (iterations == 0) return false;
    const std::string derived = ToHex(Derive(password, salt, iterations));
    // The sizes must agree first, because the comparison reads derived.size() bytes from both
    // texts.
    return derived.size() == hash.size() &&
           nettle_memeql_sec(derived.data(), hash.data(), derived.size()) != 0;
}

}  // namespace Service
