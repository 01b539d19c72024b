#pragma once
// Vertex and pixel colour: four bytes, straight (not premultiplied) alpha.
#include <algorithm>
#include <cstdint>

namespace Engine {

struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;

    static constexpr Color32 White() { return {255, 255, 255, 255}; }
    static constexpr Color32 Black() { return {0, 0, 0, 255}; }
    static constexpr Color32 Transparent() { return {0, 0, 0, 0}; }

    // From components between 0 and 1, as widgets hold their colours and alphas.
    static constexpr Color32 FromFloats(float r, float g, float b, float a = 1) {
        return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    }

    static constexpr std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

// Component-wise product: a tint applied to a colour (white leaves it unchanged).
constexpr Color32 Modulate(Color32 x, Color32 y) {
    auto mul = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
    return {mul(x.r, y.r), mul(x.g, y.g), mul(x.b, y.b), mul(x.a, y.a)};
}

}  // namespace Engine
