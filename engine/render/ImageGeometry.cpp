/*
 * Turns sprites and meshes into triangles for a DrawList. Positions and texture coordinates are
 * worked out in the widget's local space, and only then does the affine transform carry the
 * positions onto the canvas, so slicing and filling work the same under rotation or scaling. Plain
 * and partly filled images end in AddQuad; sliced images build a 4x4 vertex grid and radial fills
 * a fan around the centre. Each shape goes to the list in a single AddTriangles call, which
 * applies the clip and joins commands.
 */
#include "engine/render/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Corners run top-left, top-right, bottom-right, bottom-left, as AddQuad lists them; both
// triangles share the diagonal from 0 to 2.
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

// The texture coordinate that a local point of `rect` shows, when the sprite spans the rectangle.
Point UvAt(const SpriteFrame& sprite, const FloatRect& rect, Point local) {
    // A rectangle without width or height would divide by zero, so that axis takes the sprite's
    // first edge.
    float fx = rect.width != 0 ? (local.x - rect.x) / rect.width : 0;
    float fy = rect.height != 0 ? (local.y - rect.y) / rect.height : 0;
    return {sprite.uv.x + fx * sprite.uv.width, sprite.uv.y + fy * sprite.uv.height};
}

Vertex MakeVertex(Point local, Point uv, const Affine2D& toCanvas, Color32 tint) {
    return {toCanvas.Apply(local), tint, uv};
}

void AddQuad(DrawList& list, TextureId texture, const FloatRect& local, const FloatRect& uv,
             const Affine2D& toCanvas, Color32 tint) {
    std::array<Vertex, 4> v{
        MakeVertex({local.x, local.y}, {uv.x, uv.y}, toCanvas, tint),
        MakeVertex({local.Right(), local.y}, {uv.Right(), uv.y}, toCanvas, tint),
        MakeVertex({local.Right(), local.Bottom()}, {uv.Right(), uv.Bottom()}, toCanvas, tint),
        MakeVertex({local.x, local.Bottom()}, {uv.x, uv.Bottom()}, toCanvas, tint),
    };
    list.AddTriangles(texture, v, QUAD_INDICES);
}

// The part of the image between two local rectangles' edges, textured as if the whole were drawn.
void AddPart(DrawList& list, const SpriteFrame& sprite, const FloatRect& rect,
             const FloatRect& part, const Affine2D& toCanvas, Color32 tint) {
    Point uv0 = UvAt(sprite, rect, {part.x, part.y});
    Point uv1 = UvAt(sprite, rect, {part.Right(), part.Bottom()});
    AddQuad(list, sprite.texture, part, {uv0.x, uv0.y, uv1.x - uv0.x, uv1.y - uv0.y}, toCanvas,
            tint);
}

// Border sizes along one axis: in local units, shrunk together when they do not fit.
std::array<float, 2> FitBorders(float first, float second, float length) {
    // Borders of 30 and 50 in a length of 40 are scaled by 0.5 to 15 and 25, keeping their
    // proportion and leaving no middle. A sum of zero returns early and is never divided by.
    float sum = first + second;
    if (sum <= length || sum <= 0) return {first, second};
    float scale = length / sum;
    return {first * scale, second * scale};
}

// Builds a fan from the centre to points on the rectangle's outline. It expects an amount strictly
// between 0 and 1, which AddFilledImage ensures by handling empty and full images itself.
void AddRadialFill(DrawList& list, const SpriteFrame& sprite, const FloatRect& rect,
                   const Affine2D& toCanvas, Color32 tint, const Fill& fill) {
    // Angles run clockwise on screen (y down) and are taken in the unit square, so a quarter fill
    // covers a quarter of the image whatever its aspect.
    float start = 0;
    switch (fill.origin) {
        case FillOrigin::Right:
            start = 0;
            break;
        case FillOrigin::Bottom:
            start = 90;
            break;
        case FillOrigin::Left:
            start = 180;
            break;
        case FillOrigin::Top:
            start = 270;
            break;
    }
    // From the top, a quarter runs from 270 to 360 degrees clockwise, or from 270 down to 180 the
    // other way.
    float end = start + fill.amount * 360.0f * (fill.clockwise ? 1.0f : -1.0f);

    std::vector<float> angles{start};
    float lo = std::min(start, end), hi = std::max(start, end);
    // The square's corners lie at 45 degrees plus multiples of 90. Each one inside the sweep needs
    // its own vertex, or the straight edge between its neighbours would cut that corner off. The
    // sweep can reach down to just above -360, so starting at -315 misses none.
    for (float corner = 45.0f - 360.0f; corner < hi + 360.0f; corner += 90.0f) {
        if (corner > lo && corner < hi) angles.push_back(corner);
    }
    // The loop collects corners in ascending order, but a counter-clockwise sweep meets them
    // descending. The start angle stays in front: half a turn back from the top gives 270, 225,
    // 135, 90.
    if (!fill.clockwise) std::sort(angles.begin() + 1, angles.end(), std::greater<>());
    angles.push_back(end);

    Point centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    std::vector<Vertex> vertices{MakeVertex(centre, UvAt(sprite, rect, centre), toCanvas, tint)};
    for (float degrees : angles) {
        float r = degrees * 3.14159265358979f / 180.0f;
        float dx = std::cos(r), dy = std::sin(r);
        // Stretches the unit direction until its larger component is 1, which puts it on the
        // outline of the square from -1 to 1. At 45 degrees both components are about 0.707 and
        // the reach about 1.414, giving the corner (1, 1).
        float reach = 1.0f / std::max(std::abs(dx), std::abs(dy));
        Point local{centre.x + dx * reach * rect.width / 2,
                    centre.y + dy * reach * rect.height / 2};
        vertices.push_back(MakeVertex(local, UvAt(sprite, rect, local), toCanvas, tint));
    }
    std::vector<std::uint32_t> indices;
    // Vertex 0 is the centre. Angles 270, 315 and 360 make four vertices and two triangles, (0, 1,
    // 2) and (0, 2, 3).
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    list.AddTriangles(sprite.texture, vertices, indices);
}

}  // namespace

void AddImage(DrawList& list, const SpriteFrame& sprite, const FloatRect& rect,
              const Affine2D& toCanvas, Color32 tint) {
    AddQuad(list, sprite.texture, rect, sprite.uv, toCanvas, tint);
}

void AddSlicedImage(DrawList& list, const SpriteFrame& sprite, const FloatRect& rect,
                    const Affine2D& toCanvas, Color32 tint, bool fillCenter) {
    if (sprite.pixelWidth <= 0 || sprite.pixelHeight <= 0) {
        // Without the sprite's pixel size the borders cannot be placed in the texture.
        AddImage(list, sprite, rect, toCanvas, tint);
        return;
    }
    const Borders& b = sprite.border;
    // Only the drawn borders shrink. The texture cuts below use the full border sizes, so a
    // squeezed border shows its whole artwork scaled down, not cropped.
    auto [left, right] = FitBorders(b.left, b.right, rect.width);
    auto [top, bottom] = FitBorders(b.top, b.bottom, rect.height);
    std::array<float, 4> xs{rect.x, rect.x + left, rect.Right() - right, rect.Right()};
    std::array<float, 4> ys{rect.y, rect.y + top, rect.Bottom() - bottom, rect.Bottom()};
    const FloatRect& uv = sprite.uv;
    // Texture coordinates per sprite pixel: a 64-pixel sprite spanning 0.25 of its texture has
    // 1/256 a pixel, so a 16-pixel border takes 0.0625.
    float du = uv.width / sprite.pixelWidth, dv = uv.height / sprite.pixelHeight;
    std::array<float, 4> us{uv.x, uv.x + b.left * du, uv.Right() - b.right * du, uv.Right()};
    std::array<float, 4> vs{uv.y, uv.y + b.top * dv, uv.Bottom() - b.bottom * dv, uv.Bottom()};

    std::array<Vertex, 16> vertices;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            vertices[row * 4 + col] =
                MakeVertex({xs[col], ys[row]}, {us[col], vs[row]}, toCanvas, tint);
        }
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            // A missing border, or a middle used up by shrunken borders, leaves a cell without
            // area. If no cell remains, the index list is empty and AddTriangles adds nothing.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            // Rows are four vertices apart, so the centre cell uses 5, 6, 10 and 9.
            std::uint32_t tl = row * 4 + col, tr = tl + 1, bl = tl + 4, br = tl + 5;
            indices.insert(indices.end(), {tl, tr, br, tl, br, bl});
        }
    }
    list.AddTriangles(sprite.texture, vertices, indices);
}

void AddFilledImage(DrawList& list, const SpriteFrame& sprite, const FloatRect& rect,
                    const Affine2D& toCanvas, Color32 tint, const Fill& fill) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    // A full image needs no cutting, so each method, radial included, comes down to one plain
    // quad.
    if (amount >= 1) {
        AddImage(list, sprite, rect, toCanvas, tint);
        return;
    }
    FloatRect part = rect;
    switch (fill.method) {
        case FillMethod::Horizontal:
            part.width = rect.width * amount;
            if (fill.origin == FillOrigin::Right) part.x = rect.Right() - part.width;
            break;
        case FillMethod::Vertical:
            part.height = rect.height * amount;
            // Anything but Top fills upwards from the bottom edge: with y 0, height 100 and amount
            // 0.3, the part starts at 70 and is 30 high.
            if (fill.origin != FillOrigin::Top) part.y = rect.Bottom() - part.height;
            break;
        case FillMethod::Radial360: {
            Fill clamped = fill;
            clamped.amount = amount;
            AddRadialFill(list, sprite, rect, toCanvas, tint, clamped);
            return;
        }
    }
    // Passing both rectangles lets the texture be cropped along with the part, so the image is
    // uncovered as it fills instead of being squashed.
    AddPart(list, sprite, rect, part, toCanvas, tint);
}

void AddMesh(DrawList& list, TextureId texture, std::span<const Vertex> vertices,
             std::span<const std::uint32_t> indices, const Affine2D& toCanvas, Color32 tint) {
    // The caller's vertices are read-only, so a copy is transformed. Its order is unchanged, which
    // keeps the indices valid as they are.
    std::vector<Vertex> placed(vertices.begin(), vertices.end());
    for (Vertex& v : placed) {
        v.position = toCanvas.Apply(v.position);
        // Multiplying keeps the mesh's own vertex colours and their alpha; a white tint leaves
        // them as given.
        v.color = Modulate(v.color, tint);
    }
    list.AddTriangles(texture, placed, indices);
}

}  // namespace Engine
