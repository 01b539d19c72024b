#include "foundation/compress/RawDeflate.h"

#include <zlib.h>

#include <array>

namespace KPlugin::Compress {
namespace {

// Negative window bits select zlib's raw streams; 15 is the largest window.
constexpr int RAW_WINDOW_BITS = -15;

Bytef* Bytes(std::string_view data) {
    return reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
}

}  // namespace

std::string RawDeflate(std::string_view data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RAW_WINDOW_BITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflate: cannot start");
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = Bytes(data);
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate: stream not finished");
    out.resize(written);
    return out;
}

std::string RawInflate(std::string_view data, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, RAW_WINDOW_BITS) != Z_OK) throw InflateError("inflate: cannot start");
    stream.next_in = Bytes(data);
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    std::array<char, 16 * 1024> buffer;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            throw InflateError(result == Z_BUF_ERROR ? "inflate: stream cut short"
                                                     : "inflate: malformed stream");
        }
        out.append(buffer.data(), buffer.size() - stream.avail_out);
        if (out.size() > limit) {
            inflateEnd(&stream);
            throw InflateError("inflate: more than " + std::to_string(limit) + " bytes");
        }
    }
    inflateEnd(&stream);
    return out;
}

}  // namespace KPlugin::Compress
