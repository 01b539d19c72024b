#pragma once
// An RGBA image in memory, 8 bits per channel, rows top to bottom, straight alpha: what textures
// are made from (decoded PNG files, generated pictures such as QR codes, rasterised text) and what
// a renderer's read-back returns.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Color32.h"

namespace Engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = Color32::Transparent());
    // `rgba` holds width * height * 4 bytes, such as a QR code's modules turned into pixels;
    // anything else is refused with std::invalid_argument.
    static Image FromRgba(int width, int height, std::vector<std::uint8_t> rgba);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 colour);

    const std::uint8_t* Data() const { return pixels_.data(); }
    std::uint8_t* Data() { return pixels_.data(); }
    int Pitch() const { return width_ * 4; }

private:
    std::size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Engine
