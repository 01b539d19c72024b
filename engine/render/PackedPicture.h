#pragma once
// The game's own picture format for packaged textures and atlas pages, built from their PNGs by
// the content build (tools/art/picturepack): B, G, R, A rows (the software renderer's texture
// order, straight alpha) in horizontal bands, each band one zstd frame, so a picture decodes at
// memory speed with the bands side by side. A PNG is a single zlib stream and inflates on one
// thread several times slower.
//
// File: "BSPIX\r\n\x1a" (8 bytes), then little-endian 32-bit words: version (1), width, height,
// flags (bit 0: every pixel opaque), band count; per band its rows and compressed size; then the
// bands' frames, top to bottom.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

class PackedPicture {
public:
    static constexpr std::string_view EXTENSION = ".pix";

    // True when the file begins as a packed picture (anything else, such as a downloaded PNG, is
    // read as what it is).
    static bool IsPacked(const std::filesystem::path& file);

    // Reads the header and the compressed bands; throws RenderError naming the file when it is
    // missing, truncated or not a packed picture.
    explicit PackedPicture(const std::filesystem::path& file);

    TextureSize Size() const { return size_; }
    bool Opaque() const { return opaque_; }
    int Bands() const { return static_cast<int>(bands_.size()); }
    // Decodes every band into `rows` (Size().height rows of `pitch` bytes, B, G, R, A), the bands
    // side by side; a band that does not decode to its rows throws RenderError after all have run.
    void DecodeInto(std::uint8_t* rows, int pitch) const;

    // The file's bytes for `height` rows of B, G, R, A pixels, cut into `bands` bands.
    static std::string Encode(const std::uint8_t* rows, int pitch, TextureSize size, int bands,
                              int level = 9);

private:
    struct Band {
        int top = 0, rows = 0;
        std::size_t offset = 0, size = 0;  // of its frame in data_
    };
    std::filesystem::path file_;
    TextureSize size_;
    bool opaque_ = false;
    std::vector<Band> bands_;
    std::string data_;
};

}  // namespace Engine
