/*
 * Finds a picture's size from its headers, without decoding pixels. ReadStripesSize hands a lone
 * packed file to PackedPicture; otherwise it reads each stripe through ReadPngSize, insists on one
 * width and adds up the heights.
 */
#include "engine/render/PngSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/render/PackedPicture.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

// PNG stores numbers with the highest byte first: 00 00 02 1C is 2 * 256 + 28 = 540.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

}  // namespace

TextureSize ReadPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RenderError("cannot open PNG file " + file.string());
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The count comes first, so a file that ends inside the header is refused before its missing
    // bytes, still zero in `head`, are taken for a size.
    if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
        std::memcmp(head.data(), SIGNATURE, 8) != 0 ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        throw RenderError("not a PNG file: " + file.string());
    }
    std::uint32_t width = BigEndian32(head.data() + 16), height = BigEndian32(head.data() + 20);
    // The upper limit is the PNG standard's own and also the largest value an int holds, so the
    // casts below keep the number.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) {
        throw RenderError("PNG file with an impossible size: " + file.string());
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

TextureSize ReadStripesSize(std::span<const std::filesystem::path> stripes) {
    if (stripes.empty()) throw RenderError("a picture needs at least one PNG file");
    // Only a lone file may be packed; among several stripes a packed one fails in ReadPngSize, as
    // it lacks the PNG signature.
    if (stripes.size() == 1 && PackedPicture::IsPacked(stripes.front()))
        return PackedPicture(stripes.front()).Size();
    TextureSize whole = ReadPngSize(stripes.front());
    for (const std::filesystem::path& stripe : stripes.subspan(1)) {
        const TextureSize size = ReadPngSize(stripe);
        if (size.width != whole.width) {
            throw RenderError("PNG stripe " + stripe.string() + " is " +
                              std::to_string(size.width) + " pixels wide, the stripes above it " +
                              std::to_string(whole.width));
        }
        whole.height += size.height;
    }
    return whole;
}

}  // namespace Engine
