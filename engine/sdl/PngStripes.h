#pragma once
// A picture stored as PNG stripes of one width, top to bottom, decoded side by side: one PNG is
// a single zlib stream and inflates on one thread, so the 32 MB atlas page is cut in stripes
// that each decode on a thread of their own, straight into their rows of the destination.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

// Byte order of the decoded pixels: RGBA for an Image, BGRA for an ARGB8888 texture.
enum class PixelOrder { Rgba, Bgra };

class PngStripes {
public:
    // Reads every header, so a missing stripe, one that is no PNG or one of another width is
    // refused (RenderError naming the file) before anything is decoded.
    explicit PngStripes(std::span<const std::filesystem::path> stripes);
    ~PngStripes();
    PngStripes(const PngStripes&) = delete;
    PngStripes& operator=(const PngStripes&) = delete;

    TextureSize Size() const { return size_; }
    // Decodes every stripe into `rows` (Size().height rows of `pitch` bytes); once only. A stripe
    // whose pixels cannot be read throws RenderError naming it, after all workers have finished.
    void DecodeInto(std::uint8_t* rows, int pitch, PixelOrder order);

private:
    class Stripe;
    std::vector<std::unique_ptr<Stripe>> stripes_;
    TextureSize size_;
};

}  // namespace Engine
