/*
 * Lets the render layer's image helpers draw into a scratch DrawList and copies the result into
 * the mesh. The shapes pass through Append with a y-down rect and FLIP, which together give
 * vertices in y-up units. Append adds to what is there, but a mesh has one texture, so the last
 * call sets it for all parts.
 */
#include "engine/ui/UiMesh.h"

namespace Engine {
namespace {

// The helpers take rectangles with y down; a flip in both directions keeps their idea of top and
// bottom on screen, because the canvas flips y once more.
FloatRect YDown(const Rect& rect) {
    // y 20 with height 40 (20 to 60) becomes y -60 (-60 to -20); FLIP turns that back into 60 to
    // 20.
    return {rect.x, -(rect.y + rect.height), rect.width, rect.height};
}
constexpr Affine2D FLIP = Affine2D::Scaling(1, -1);

template <typename Paint>
void Append(UiMesh& mesh, TextureId texture, Paint&& paint) {
    thread_local DrawList scratch;
    scratch.Clear();
    paint(scratch);
    mesh.texture = texture;
    // Taken before the insert: with 4 vertices present, scratch index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), scratch.Vertices().begin(), scratch.Vertices().end());
    for (std::uint32_t index : scratch.Indices()) mesh.indices.push_back(base + index);
}

}  // namespace

void UiMesh::Clear() {
    texture = NO_TEXTURE;
    vertices.clear();
    indices.clear();
}

void UiMesh::AddSimple(const SpriteFrame& frame, const Rect& rect, Color32 color) {
    Append(*this, frame.texture,
           [&](DrawList& list) { AddImage(list, frame, YDown(rect), FLIP, color); });
}

void UiMesh::AddSliced(const SpriteFrame& frame, const Rect& rect, Color32 color, bool fillCenter) {
    Append(*this, frame.texture, [&](DrawList& list) {
        AddSlicedImage(list, frame, YDown(rect), FLIP, color, fillCenter);
    });
}

void UiMesh::AddFilled(const SpriteFrame& frame, const Rect& rect, Color32 color,
                       const Fill& fill) {
    Append(*this, frame.texture,
           [&](DrawList& list) { AddFilledImage(list, frame, YDown(rect), FLIP, color, fill); });
}

void UiMesh::AddQuad(TextureId quadTexture, const Rect& rect, const FloatRect& uv, Color32 color) {
    SpriteFrame frame;
    frame.texture = quadTexture;
    frame.uv = uv;
    AddSimple(frame, rect, color);
}

}  // namespace Engine
