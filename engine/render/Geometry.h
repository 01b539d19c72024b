#pragma once
// Canvas geometry for draw lists: points and rectangles in canvas pixels (origin top-left, y grows
// downwards, the way every 2D backend addresses its target) and the affine transform that carries
// a widget's local coordinates onto the canvas.
#include <algorithm>
#include <cmath>

namespace Engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Point&) const = default;
};

// A rectangle with its top-left corner at (x, y): a clip on the canvas or a widget's rectangle in
// its own coordinates.
struct FloatRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Point p) const {
        return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom();
    }
    constexpr bool operator==(const FloatRect&) const = default;

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    constexpr FloatRect Intersect(const FloatRect& o) const {
        float left = std::max(x, o.x);
        float top = std::max(y, o.y);
        float right = std::min(Right(), o.Right());
        float bottom = std::min(Bottom(), o.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty. Compose with `*`: (A * B) applies B first.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point Apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine2D Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Positive angles turn clockwise on screen, because y points down.
    static Affine2D Rotation(float degrees) {
        float r = degrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Scale, then rotate, then move: the usual order of a node's transform.
    static Affine2D TranslateRotateScale(Point position, float degrees, Point scale) {
        return Translation(position.x, position.y) * Rotation(degrees) * Scaling(scale.x, scale.y);
    }
};

}  // namespace Engine
