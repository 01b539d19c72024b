#include "engine/render/AxisAlignedQuad.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// Transforms without a turn give corners that agree exactly; the slack only absorbs float noise.
constexpr float POSITION_SLACK = 1e-3f;
constexpr float UV_SLACK = 1e-6f;

bool Near(float a, float b, float slack) { return std::abs(a - b) <= slack; }

}  // namespace

std::optional<AxisAlignedQuad> MatchAxisAlignedQuad(const Vertex* vertices,
                                                    const std::uint32_t* indices) {
    // The four corners, each once; the two triangles must share exactly two of them.
    std::array<std::uint32_t, 4> corners{};
    std::size_t count = 0;
    for (int i = 0; i < 6; ++i) {
        if (std::find(corners.begin(), corners.begin() + count, indices[i]) !=
            corners.begin() + count)
            continue;
        if (count == 4) return std::nullopt;
        corners[count++] = indices[i];
    }
    if (count != 4) return std::nullopt;
    for (int t = 0; t < 6; t += 3) {
        if (indices[t] == indices[t + 1] || indices[t + 1] == indices[t + 2] ||
            indices[t] == indices[t + 2]) {
            return std::nullopt;
        }
    }

    const Vertex& first = vertices[corners[0]];
    float left = first.position.x, right = left, top = first.position.y, bottom = top;
    for (std::uint32_t c : corners) {
        left = std::min(left, vertices[c].position.x);
        right = std::max(right, vertices[c].position.x);
        top = std::min(top, vertices[c].position.y);
        bottom = std::max(bottom, vertices[c].position.y);
    }
    if (right - left <= POSITION_SLACK || bottom - top <= POSITION_SLACK) return std::nullopt;

    // Bit 0: on the right edge, bit 1: on the bottom edge. Every corner once, texture coordinates
    // constant along each edge.
    std::array<const Vertex*, 4> at{};
    for (std::uint32_t c : corners) {
        const Vertex& v = vertices[c];
        bool onLeft = Near(v.position.x, left, POSITION_SLACK),
             onRight = Near(v.position.x, right, POSITION_SLACK);
        bool onTop = Near(v.position.y, top, POSITION_SLACK),
             onBottom = Near(v.position.y, bottom, POSITION_SLACK);
        if (!(onLeft || onRight) || !(onTop || onBottom) || !(v.color == first.color))
            return std::nullopt;
        const Vertex*& slot = at[(onRight ? 1 : 0) | (onBottom ? 2 : 0)];
        if (slot) return std::nullopt;
        slot = &v;
    }
    const Vertex &topLeft = *at[0], &topRight = *at[1], &bottomLeft = *at[2], &bottomRight = *at[3];
    if (!Near(topLeft.uv.x, bottomLeft.uv.x, UV_SLACK) ||
        !Near(topRight.uv.x, bottomRight.uv.x, UV_SLACK) ||
        !Near(topLeft.uv.y, topRight.uv.y, UV_SLACK) ||
        !Near(bottomLeft.uv.y, bottomRight.uv.y, UV_SLACK)) {
        return std::nullopt;
    }
    FloatRect uv{topLeft.uv.x, topLeft.uv.y, bottomRight.uv.x - topLeft.uv.x,
                 bottomRight.uv.y - topLeft.uv.y};
    if (uv.width <= 0 || uv.height <= 0) return std::nullopt;

    // Two triangles meeting along a side would leave part of the rectangle bare: the shared edge
    // must be a diagonal, so the corner that only the first triangle has is opposite the one only
    // the second has.
    auto owned = [&](int t, int other) {
        for (int i = t; i < t + 3; ++i) {
            if (std::find(indices + other, indices + other + 3, indices[i]) == indices + other + 3)
                return indices[i];
        }
        return indices[t];
    };
    const Vertex &only0 = vertices[owned(0, 3)], &only1 = vertices[owned(3, 0)];
    if (Near(only0.position.x, only1.position.x, POSITION_SLACK) ||
        Near(only0.position.y, only1.position.y, POSITION_SLACK)) {
        return std::nullopt;
    }
    return AxisAlignedQuad{{left, top, right - left, bottom - top}, uv, first.color};
}

}  // namespace Engine
