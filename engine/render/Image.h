#pragma once
// An RGBA image in memory, 8 bits per channel, rows top to bottom, straight alpha: what textures
// are made from (decoded PNG files, generated pictures such as QR codes, rasterised text) and what
// a renderer's read-back returns.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Color32.h"

namespace Engine {

// Leaves new bytes as they are: a decoder or converter that writes every byte of a 32 MB page
// should not pay for clearing it first.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    using std::allocator<T>::allocator;
    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

using PixelBuffer = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = Color32::Transparent());
    // `rgba` holds width * height * 4 bytes, such as a QR code's modules turned into pixels;
    // anything else is refused with std::invalid_argument.
    static Image FromRgba(int width, int height, std::vector<std::uint8_t> rgba);
    // An image whose pixels are undefined until the caller has written every one of them.
    static Image ForOverwrite(int width, int height);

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
    PixelBuffer pixels_;
};

}  // namespace Engine
