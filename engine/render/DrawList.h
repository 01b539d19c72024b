#pragma once
// What the UI hands a renderer each frame: textured, tinted triangles in canvas pixels, already in
// drawing order (the producer sorts), split into commands that share a texture and a clip
// rectangle. Consecutive triangles with the same texture and clip join one command, so a backend
// draws a run of sprites from one atlas with one call.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace Engine {

struct Vertex {
    Point position;  // canvas pixels
    Color32 color;   // multiplies the texture's colour
    Point uv;        // 0..1 across the texture, v = 0 at its top row

    bool operator==(const Vertex&) const = default;
};

struct DrawCommand {
    TextureId texture;               // NO_TEXTURE draws the vertex colours alone
    std::optional<FloatRect> clip;   // nothing outside it is drawn; none: the whole canvas
    std::uint32_t vertexOffset = 0;  // into DrawList::Vertices()
    std::uint32_t vertexCount = 0;
    std::uint32_t indexOffset = 0;  // into DrawList::Indices(); indices count from vertexOffset
    std::uint32_t indexCount = 0;

    bool operator==(const DrawCommand&) const = default;
};

class DrawList {
public:
    void Clear();

    // Rectangular masks. A pushed clip is intersected with the one in force, so nested masks only
    // ever shrink the visible area; triangles added under an empty clip are dropped.
    void PushClip(const FloatRect& rect);
    void PopClip();
    std::optional<FloatRect> CurrentClip() const;

    // Appends triangles; `indices` count from the first of `vertices`, three per triangle.
    void AddTriangles(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }

    // The same triangles, textures and clips in the same order: the same picture from the same
    // texture pixels.
    bool operator==(const DrawList&) const = default;

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<FloatRect> clips_;
};

}  // namespace Engine
