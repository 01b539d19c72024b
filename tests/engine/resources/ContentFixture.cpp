/*
 * Builds test pictures in memory and writes files into a scratch content folder. PngBytes
 * assembles a PNG from a signature and three chunks, deflating the rows with zlib, so that real
 * decoders accept it.
 */
#include "tests/engine/resources/ContentFixture.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Engine::Testing {
namespace {

// Highest byte first, whatever the machine's own order: 200 becomes 00 00 00 C8.
void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length.
void AppendChunk(std::string& out, const char* type, const std::string& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    AppendBigEndian(
        out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                              static_cast<uInt>(typed.size()))));
}

}  // namespace

std::string PngBytes(int width, int height) {
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string{8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter, no interlace

    // Each row: filter byte 0, then the pixels.
    std::vector<Bytef> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), static_cast<std::size_t>(width) * 4, 0xff);
    }
    // The size goes in as the buffer's capacity and comes back as the bytes used, hence the resize
    // below. A 4 x 2 picture packs 2 * (1 + 16) = 34 raw bytes.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                 static_cast<uLong>(raw.size())) != Z_OK)
        throw std::runtime_error("cannot deflate the test picture");
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

std::filesystem::path ContentFixture::Put(const std::string& relative,
                                          const std::string& bytes) const {
    // The name must be relative: joining an absolute path would replace the folder.
    const std::filesystem::path file = folder_.Path() / relative;
    std::filesystem::create_directories(file.parent_path());
    WriteFileForTest(file, bytes);
    return file;
}

}  // namespace Engine::Testing
