#pragma once
// Helpers that turn the UI's image kinds into triangles: a simple (possibly rotated and scaled)
// quad, a 9-sliced panel, a partially filled image and an arbitrary mesh. Each takes the image's
// rectangle in its own local coordinates (y down) and the transform onto the canvas, so rotation
// and scale come from the node's transform and the helpers stay ignorant of nodes.
#include <cstdint>
#include <span>

#include "engine/render/DrawList.h"

namespace Engine {

// Nine-slice borders, in pixels of the sprite.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// A region of a texture: the whole texture, or one sprite of an atlas.
struct SpriteFrame {
    TextureId texture;
    FloatRect uv{0, 0, 1, 1};  // the region, in 0..1 texture coordinates
    float pixelWidth = 0;      // the region's size in texture pixels (the image's native size)
    float pixelHeight = 0;
    Borders border;  // used by sliced images
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts: the edge a horizontal fill grows from (Right, else Left), the edge a
// vertical fill grows from (Top, else Bottom), or the direction from the centre where a radial
// sweep begins.
enum class FillOrigin { Left, Right, Top, Bottom };

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;       // 0..1
    bool clockwise = true;  // radial only
};

void AddImage(DrawList& list, const SpriteFrame& sprite, const FloatRect& rect,
              const Affine2D& toCanvas, Color32 tint);

// The corners keep the sprite's border size in local units; the edges and the centre stretch.
// Borders wider than the rectangle shrink in proportion, as they would on a small button.
void AddSlicedImage(DrawList& list, const SpriteFrame& sprite, const FloatRect& rect,
                    const Affine2D& toCanvas, Color32 tint, bool fillCenter = true);

// Only the filled part is drawn; the texture stays where it would be on the full image.
void AddFilledImage(DrawList& list, const SpriteFrame& sprite, const FloatRect& rect,
                    const Affine2D& toCanvas, Color32 tint, const Fill& fill);

// `vertices` in local coordinates; their colours are multiplied by `tint`.
void AddMesh(DrawList& list, TextureId texture, std::span<const Vertex> vertices,
             std::span<const std::uint32_t> indices, const Affine2D& toCanvas, Color32 tint);

}  // namespace Engine
