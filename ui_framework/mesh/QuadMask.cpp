/*
 * Darkens the screen with a frame of eight corners, four on the screen's edges and four on the
 * hole's. Start measures the screen in the node's units and sets them all; Set then moves the
 * hole's four by the span Start stored, and PopulateMesh draws what is stored.
 */
#include "ui_framework/mesh/QuadMask.h"

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/CanvasSpace.h"

namespace UI {
namespace {

// A frame around the hole: two triangles between each outer edge and the hole's edge beside it.
constexpr std::array<std::uint32_t, 24> FRAME{5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2,
                                              7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0};

}  // namespace

QuadMask::QuadMask() : Graphic(Engine::Color(0, 0, 0, 0.5f)) {
    // The mask only darkens: what lies below stays in reach, the hole's button above all.
    SetRaycastTarget(false);
}

void QuadMask::Start() {
    if (!Camera) Camera = Engine::FindRootCanvas(*GetNode());
    if (!Camera) {
        Engine::Log::Error("camera not found");
        return;
    }
    // Moving the node shifts the screen's corners in its units, so this comes before they are
    // measured. HoleFor counts from the screen's middle, where this puts a node whose parent is
    // centred there.
    if (UseCameraZ) GetNode()->SetLocalPosition({0, 0, GetNode()->LocalPosition().z});
    const std::optional<ScreenCorners> corners = GetWorldCorners(*GetNode());
    if (!corners) return;
    span = SpanOf(*corners);
    // The hole starts as large as the screen, so the frame has no area and nothing darkens until
    // Set cuts a smaller one.
    for (std::size_t i = 0; i < corners->size(); ++i) verts[i] = verts[i + 4] = (*corners)[i];
    started = true;
}

void QuadMask::Set(const Engine::Rect& screenRect) {
    // Before Start has succeeded the span's rate is 0, so there is no hole and the call changes
    // nothing.
    const std::optional<Engine::Rect> hole = HoleFor(span, screenRect);
    if (!hole) return;
    rect = *hole;
    verts[4] = {rect.x, rect.y};
    verts[5] = {rect.x, rect.y + rect.height};
    verts[6] = {rect.x + rect.width, rect.y + rect.height};
    verts[7] = {rect.x + rect.width, rect.y};
}

void QuadMask::SetByWorld(const Engine::Node& target, Engine::Vector2 wh) {
    if (const std::optional<Engine::Rect> around = ScreenRectAround(target, wh)) Set(*around);
}

void QuadMask::PopulateMesh(Engine::UiMesh& mesh, Engine::MeshContext&) {
    if (!started) return;
    const Engine::Color32 colour = VertexColor();
    for (const Engine::Vector2& v : verts) mesh.vertices.push_back({{v.x, v.y}, colour, {}});
    mesh.indices.assign(FRAME.begin(), FRAME.end());
}

void QuadMask::Register() {
    Engine::TypeRegistry::Register<QuadMask>("QuadMask")
        .Base<Engine::Graphic>()
        .Field("Camera", &QuadMask::Camera)
        .Field("UseCameraZ", &QuadMask::UseCameraZ);
}

}  // namespace UI
