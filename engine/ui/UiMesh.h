#pragma once
// The triangles one graphic draws, in the graphic's own units (y up), with one texture. The UI
// renderer carries them onto the canvas, multiplies in the alpha of the canvas groups above and
// clips them; mesh modifiers on the graphic's node may change them first.
#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageGeometry.h"

namespace Engine {

struct UiMesh {
    TextureId texture;
    std::vector<Vertex> vertices;  // positions in the node's own units; uv as the render layer's
    std::vector<std::uint32_t> indices;

    void Clear();
    bool Empty() const { return indices.empty(); }

    // The render layer's image shapes over a rect of the node (y up). All parts of one mesh share
    // its texture, which these set from the frame.
    void AddSimple(const SpriteFrame& frame, const Rect& rect, Color32 color);
    void AddSliced(const SpriteFrame& frame, const Rect& rect, Color32 color, bool fillCenter);
    void AddFilled(const SpriteFrame& frame, const Rect& rect, Color32 color, const Fill& fill);
    // A quad over `rect` showing the `uv` part of the texture.
    void AddQuad(TextureId texture, const Rect& rect, const FloatRect& uv, Color32 color);
};

// Changes a graphic's mesh before it is drawn (a skew, a squeeze); put it on the graphic's node.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

}  // namespace Engine
