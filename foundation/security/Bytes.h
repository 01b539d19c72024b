#pragma once
// Byte buffers of the cipher helpers, and the free conversions between them and UTF-8 text (the
// bytes of a std::string are its UTF-8 encoding, so no transcoding happens here).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KPlugin::Security {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text) {
    auto bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

}  // namespace KPlugin::Security
