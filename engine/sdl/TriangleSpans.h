#pragma once
// Textured, tinted triangles filled row by row straight into a 32-bit surface, for the software
// renderer. SDL's own software triangle fill draws each blended triangle into a temporary surface
// and blits that with a per-pixel colour and alpha modulation, several times slower than filling
// the spans in place; turned sprites, radial fills and meshes are drawn here instead. Sampling is
// nearest, as SDL's fill samples, so a frame looks the same whichever fills it.
//
// Pixels as SoftwarePixels describes them, on both sides. A pixel belongs to a triangle when its
// centre lies inside; a centre on an edge two triangles share goes to exactly one of them, so a
// translucent quad has no seam.
#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/sdl/SoftwarePixels.h"

namespace Engine {

struct SpanTriangles {
    const float* positions;  // x, y per vertex, in target pixels
    const Vertex* vertices;  // colour and uv per vertex
    const std::uint32_t* indices;
    std::uint32_t indexCount;  // three per triangle
};

// Blending mixes each pixel with the target by its alpha; without it the tinted texel replaces
// the target's (for runs known to be opaque). `texture` null draws the vertex colours alone.
void FillTriangles(const SpanTarget& target, const SpanTexture* texture,
                   const SpanTriangles& triangles, bool blend);

}  // namespace Engine
