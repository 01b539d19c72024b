#pragma once
// DEFLATE streams without a zlib or gzip wrapper (RFC 1951): what the game-centre service speaks
// on the wire, both ways.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace KPlugin::Compress {

// A stream that is cut short, malformed or larger than allowed.
class InflateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string RawDeflate(std::string_view data);

// Refuses to grow past `limit` bytes, so a small hostile body cannot fill the memory.
std::string RawInflate(std::string_view stream, std::size_t limit);

}  // namespace KPlugin::Compress
