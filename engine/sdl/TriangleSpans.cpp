#include "engine/sdl/TriangleSpans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

struct Pixel {
    std::uint32_t b, g, r, a;
};

// An attribute that varies linearly over the triangle: value = atOrigin + dx * x + dy * y.
struct Plane {
    double atOrigin = 0, dx = 0, dy = 0;

    double At(double x, double y) const { return atOrigin + dx * x + dy * y; }
};

// The plane through three values at the triangle's corners; `area` is twice its signed area.
Plane Fit(const std::array<Point, 3>& p, double area, double a0, double a1, double a2) {
    const double x1 = p[1].x - p[0].x, y1 = p[1].y - p[0].y;
    const double x2 = p[2].x - p[0].x, y2 = p[2].y - p[0].y;
    Plane plane;
    plane.dx = ((a1 - a0) * y2 - (a2 - a0) * y1) / area;
    plane.dy = ((a2 - a0) * x1 - (a1 - a0) * x2) / area;
    plane.atOrigin = a0 - plane.dx * p[0].x - plane.dy * p[0].y;
    return plane;
}

// One side of the triangle. A slanted edge bounds each row's span from the left or the right;
// its crossing is computed from its lower end whichever triangle asks, so two triangles sharing
// the edge agree to the bit on which pixel centres lie on which side.
struct Edge {
    bool flat = false;
    // Slanted: x at row centre y is fromX + (y - fromY) * slope.
    float fromX = 0, fromY = 0, slope = 0;
    bool leftBound = false;  // the triangle lies to the right of it
    // Flat: the triangle lies below (centres at or below `fromY`) or above it.
    bool below = false;
};

constexpr double FIXED_ONE = 65536.0;

class TriangleFiller {
public:
    TriangleFiller(const SpanTarget& target, const SpanTexture* texture, bool blend)
        : target_(target), texture_(texture), blend_(blend) {}

    void Fill(const std::array<Point, 3>& p, const std::array<const Vertex*, 3>& v) {
        const double area = (static_cast<double>(p[1].x) - p[0].x) * (p[2].y - p[0].y) -
                            (static_cast<double>(p[2].x) - p[0].x) * (p[1].y - p[0].y);
        if (!(std::abs(area) > 0)) return;  // degenerate, or not a number
        std::array<Edge, 3> edges;
        for (int i = 0; i < 3; ++i) {
            if (!MakeEdge(p[i], p[(i + 1) % 3], p[(i + 2) % 3], edges[i])) return;
        }
        const float minY = std::min({p[0].y, p[1].y, p[2].y});
        const float maxY = std::max({p[0].y, p[1].y, p[2].y});
        const int top = std::max(target_.top, CeilClamped(minY - 0.5f));
        const int bottom = std::min(target_.bottom, CeilClamped(maxY - 0.5f) + 1);
        if (top >= bottom) return;

        if (texture_) {
            // SDL's fill spreads 0..1 over the texels' first to last and takes whole texels at
            // the corners; so do we, so that the pictures agree.
            auto texel = [](float uv, int size) { return std::trunc(uv * (size - 1.0)); };
            const int w = texture_->width, h = texture_->height;
            u_ = Fit(p, area, texel(v[0]->uv.x, w), texel(v[1]->uv.x, w), texel(v[2]->uv.x, w));
            v_ = Fit(p, area, texel(v[0]->uv.y, h), texel(v[1]->uv.y, h), texel(v[2]->uv.y, h));
        }
        const Color32 c0 = v[0]->color;
        uniform_ = c0 == v[1]->color && c0 == v[2]->color;
        if (uniform_) {
            tint_ = {c0.b, c0.g, c0.r, c0.a};
        } else {
            auto channel = [&](std::uint8_t Color32::*part) {
                return Fit(p, area, v[0]->color.*part, v[1]->color.*part, v[2]->color.*part);
            };
            colour_ = {channel(&Color32::b), channel(&Color32::g), channel(&Color32::r),
                       channel(&Color32::a)};
        }

        for (int y = top; y < bottom; ++y) {
            const float centre = static_cast<float>(y) + 0.5f;
            int left = target_.left, right = target_.right;
            for (const Edge& edge : edges) {
                if (edge.flat) {
                    if (edge.below ? centre < edge.fromY : centre >= edge.fromY) {
                        right = left;
                        break;
                    }
                    continue;
                }
                const int first =
                    CeilClamped(edge.fromX + (centre - edge.fromY) * edge.slope - 0.5f);
                if (edge.leftBound) {
                    left = std::max(left, first);
                } else {
                    right = std::min(right, first);
                }
            }
            if (left < right) Span(y, left, right);
        }
    }

private:
    // False for a triangle too thin to hold a pixel centre.
    static bool MakeEdge(Point a, Point b, Point opposite, Edge& edge) {
        if (a.y == b.y) {
            edge.flat = true;
            edge.fromY = a.y;
            edge.below = opposite.y > a.y;
            return opposite.y != a.y;
        }
        const Point low = a.y < b.y ? a : b, high = a.y < b.y ? b : a;
        edge.fromX = low.x;
        edge.fromY = low.y;
        edge.slope = (high.x - low.x) / (high.y - low.y);
        const double side = (static_cast<double>(high.x) - low.x) * (opposite.y - low.y) -
                            (static_cast<double>(high.y) - low.y) * (opposite.x - low.x);
        edge.leftBound = side < 0;
        return side != 0;
    }

    // ceil(x) as an int, far beyond the surface clamped to stay an int.
    static int CeilClamped(float x) {
        return static_cast<int>(std::ceil(std::clamp(x, -1.0e8f, 1.0e8f)));
    }

    // The colour every texel is multiplied by: none (white), one for the triangle, or one per
    // corner blended across it.
    enum class Tint { None, Flat, Shaded };

    void Span(int y, int left, int right) {
        const Tint tint = !uniform_ ? Tint::Shaded
                          : tint_.b == 255 && tint_.g == 255 && tint_.r == 255 && tint_.a == 255
                              ? Tint::None
                              : Tint::Flat;
        if (texture_) {
            SpanOf<true>(tint, y, left, right);
        } else {
            SpanOf<false>(tint, y, left, right);
        }
    }

    template <bool TEXTURED>
    void SpanOf(Tint tint, int y, int left, int right) {
        switch (tint) {
            case Tint::None:
                return blend_ ? Row<TEXTURED, Tint::None, true>(y, left, right)
                              : Row<TEXTURED, Tint::None, false>(y, left, right);
            case Tint::Flat:
                return blend_ ? Row<TEXTURED, Tint::Flat, true>(y, left, right)
                              : Row<TEXTURED, Tint::Flat, false>(y, left, right);
            case Tint::Shaded:
                return blend_ ? Row<TEXTURED, Tint::Shaded, true>(y, left, right)
                              : Row<TEXTURED, Tint::Shaded, false>(y, left, right);
        }
    }

    // One row's span, with what varies between triangles decided before the loop over pixels.
    template <bool TEXTURED, Tint TINT, bool BLEND>
    void Row(int y, int left, int right) {
        std::uint32_t* out = reinterpret_cast<std::uint32_t*>(
            target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch);
        const double x0 = left + 0.5, centre = y + 0.5;
        // Texel positions and colours step in 16.16 fixed point along the row.
        std::int64_t u = 0, du = 0, v = 0, dv = 0;
        std::int64_t lastX = 0, lastY = 0;
        if constexpr (TEXTURED) {
            u = static_cast<std::int64_t>(std::floor(u_.At(x0, centre) * FIXED_ONE));
            v = static_cast<std::int64_t>(std::floor(v_.At(x0, centre) * FIXED_ONE));
            du = std::llround(u_.dx * FIXED_ONE);
            dv = std::llround(v_.dx * FIXED_ONE);
            lastX = texture_->width - 1;
            lastY = texture_->height - 1;
        }
        std::array<std::int64_t, 4> colour{}, step{};
        if constexpr (TINT == Tint::Shaded) {
            for (int c = 0; c < 4; ++c) {
                colour[c] = static_cast<std::int64_t>(colour_[c].At(x0, centre) * FIXED_ONE);
                step[c] = static_cast<std::int64_t>(colour_[c].dx * FIXED_ONE);
            }
        }
        Pixel tint = tint_;
        for (int x = left; x < right; ++x) {
            std::uint32_t s = 0xffffffffu;
            if constexpr (TEXTURED) {
                const std::int64_t tx = std::clamp<std::int64_t>(u >> 16, 0, lastX);
                const std::int64_t ty = std::clamp<std::int64_t>(v >> 16, 0, lastY);
                std::memcpy(&s, texture_->pixels + ty * texture_->pitch + tx * 4, 4);
                u += du;
                v += dv;
            }
            if constexpr (TINT == Tint::Shaded) {
                auto at = [](std::int64_t fixed) {
                    return static_cast<std::uint32_t>(
                        std::clamp<std::int64_t>(fixed >> 16, 0, 255));
                };
                tint = {at(colour[0]), at(colour[1]), at(colour[2]), at(colour[3])};
                for (int c = 0; c < 4; ++c) colour[c] += step[c];
            }
            if constexpr (TINT != Tint::None) {
                s = Div255((s & 0xff) * tint.b) | Div255((s >> 8 & 0xff) * tint.g) << 8 |
                    Div255((s >> 16 & 0xff) * tint.r) << 16 | Div255((s >> 24) * tint.a) << 24;
            }
            if constexpr (BLEND) {
                out[x] = BlendOver(s, out[x]);
            } else {
                out[x] = s;
            }
        }
    }

    const SpanTarget& target_;
    const SpanTexture* texture_;
    bool blend_;
    Plane u_, v_;
    bool uniform_ = true;
    Pixel tint_{};
    std::array<Plane, 4> colour_{};
};

}  // namespace

void FillTriangles(const SpanTarget& target, const SpanTexture* texture,
                   const SpanTriangles& triangles, bool blend) {
    TriangleFiller filler(target, texture, blend);
    for (std::uint32_t i = 0; i + 3 <= triangles.indexCount; i += 3) {
        std::array<Point, 3> corners;
        std::array<const Vertex*, 3> vertices;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t index = triangles.indices[i + k];
            // Corners on whole pixels, as SDL's own fill places them, so a turned sprite lands on
            // the same pixels whichever fills it.
            corners[k] = {std::trunc(triangles.positions[2 * index]),
                          std::trunc(triangles.positions[2 * index + 1])};
            vertices[k] = &triangles.vertices[index];
        }
        filler.Fill(corners, vertices);
    }
}

}  // namespace Engine
