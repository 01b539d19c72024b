/*
 * Stores pixels as one packed byte array, four bytes each in the order r, g, b, a, with no padding
 * between rows. The constructor and the two factories all keep the buffer at width * height * 4
 * bytes, and At and Set rely on that when they index through the bounds check in Offset.
 */
#include "engine/render/Image.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

Image::Image(int width, int height, Color32 fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("image size must not be negative");
    // Widening the first factor makes the whole product std::size_t, so large sizes do not
    // overflow int. The allocator leaves the new bytes unset, which is why the loop below has to
    // write all four channels of each pixel.
    pixels_.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

Image Image::FromRgba(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width < 0 || height < 0) throw std::invalid_argument("image size must not be negative");
    std::size_t expected = static_cast<std::size_t>(width) * height * 4;
    if (rgba.size() != expected) {
        throw std::invalid_argument("image of " + std::to_string(width) + "x" +
                                    std::to_string(height) + " needs " + std::to_string(expected) +
                                    " bytes, got " + std::to_string(rgba.size()));
    }
    Image image;
    image.width_ = width;
    image.height_ = height;
    // The bytes are copied, not moved, because PixelBuffer uses another allocator and is therefore
    // a different vector type.
    image.pixels_.assign(rgba.begin(), rgba.end());
    return image;
}

Image Image::ForOverwrite(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("image size must not be negative");
    Image image;
    image.width_ = width;
    image.height_ = height;
    image.pixels_.resize(static_cast<std::size_t>(width) * height * 4);
    return image;
}

std::size_t Image::Offset(int x, int y) const {
    // Each axis is checked by itself: x equal to the width would otherwise land on the first pixel
    // of the next row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside a " + std::to_string(width_) + "x" +
                                std::to_string(height_) + " image");
    }
    // In an image 10 pixels wide, (3, 2) is pixel 23 and starts at byte 92.
    return (static_cast<std::size_t>(y) * width_ + x) * 4;
}

Color32 Image::At(int x, int y) const {
    const std::uint8_t* p = &pixels_[Offset(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color32 colour) {
    std::uint8_t* p = &pixels_[Offset(x, y)];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

}  // namespace Engine
