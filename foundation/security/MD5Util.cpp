#include "foundation/security/MD5Util.h"

#include "foundation/files/FileRead.h"

#include <nettle/md5.h>
#include <algorithm>

namespace KPlugin::Security::MD5Util {
namespace {

std::string Hex(md5_ctx context) {
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&context, sizeof digest, digest);
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * sizeof digest);
    for (std::uint8_t byte : digest) {
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0x0f];
    }
    return hex;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string GetMD5(std::string_view text) { return GetMD5(AsBytes(text)); }

std::string GetMD5(std::span<const std::uint8_t> bytes) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), bytes.data());
    return Hex(context);
}

std::string GetMD5ForFile(const std::filesystem::path& path) {
    md5_ctx context;
    md5_init(&context);
    Files::ReadFileInPieces(path, [&context](std::span<const std::uint8_t> piece) {
        md5_update(&context, piece.size(), piece.data());
    });
    return Hex(context);
}

bool EqualIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace KPlugin::Security::MD5Util
