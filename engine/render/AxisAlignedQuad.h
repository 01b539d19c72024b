#pragma once
// Two triangles that together make an upright, unmirrored rectangle of one colour, textured by a
// region that spans it edge to edge. A 2D backend can copy such a quad as a rectangle, which a
// software renderer does many times faster than it rasterises the triangles.
#include <cstdint>
#include <optional>

#include "engine/render/DrawList.h"

namespace Engine {

struct AxisAlignedQuad {
    FloatRect rect;  // in the vertices' coordinates
    FloatRect uv;    // the texture region shown across `rect`
    Color32 color;
};

// `indices` points at two triangles (six indices into `vertices`); nothing when they are anything
// but such a quad: turned, mirrored, sheared, of several colours, or not covering a rectangle.
std::optional<AxisAlignedQuad> MatchAxisAlignedQuad(const Vertex* vertices,
                                                    const std::uint32_t* indices);

}  // namespace Engine
