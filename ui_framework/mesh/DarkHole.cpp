/*
 * Covers the screen with four dark bands around a rectangular opening. Start measures the screen
 * in the node's units and places the outer corners; Set repeats that, converts the pixel rectangle
 * with the same span and places the hole's corners; PopulateMesh turns the stored corners into
 * triangles. While framed is false, no hole is cut and nothing is drawn.
 */
#include "ui_framework/mesh/DarkHole.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/scene/TransformExtensionMethods.h"

namespace UI {
namespace {

// The bands between the screen's edges and the hole's: top and right on the hole's first corners,
// bottom and left on its second set, as the mesh splits them.
constexpr std::array<std::uint32_t, 24> BANDS{1, 0, 4,  1, 4,  5,  0, 2, 7, 0, 7, 4,
                                              2, 3, 10, 2, 10, 11, 3, 1, 9, 3, 9, 10};

}  // namespace

Engine::Ref<DarkHole> DarkHole::ins;

DarkHole::DarkHole() : Graphic(Engine::Color::Black()) {
    // It only darkens: the spot it shows stays in reach.
    SetRaycastTarget(false);
}

void DarkHole::OnCreated() { ins = this; }

void DarkHole::Start() {
    // Cleared first, so a return below leaves the mask undrawn even if an earlier call had framed
    // it.
    framed = false;
    if (!cam) {
        Engine::Log::Error("camera is null ,darkhole will be disable!");
        return;
    }
    Engine::Node& node = *GetNode();
    // HoleFor measures from the screen's middle, so the node goes to its parent's centre, keeping
    // its depth. Position and scale must settle before the corners are measured in the node's
    // units.
    node.SetLocalPosition({0, 0, node.LocalPosition().z});
    TransformExtensionMethods::CounteractLocalScale(node);
    const std::optional<ScreenCorners> corners = GetWorldCorners(node);
    if (!corners) return;
    span = SpanOf(*corners);
    const auto& [leftBottom, leftTop, rightTop, rightBottom] = *corners;
    verts[0] = rightTop, verts[1] = leftTop, verts[2] = rightBottom, verts[3] = leftBottom;
    framed = true;
}

void DarkHole::Set(const Engine::Rect& screenRect) {
    Start();
    if (!framed) return;
    const std::optional<Engine::Rect> hole = HoleFor(span, screenRect);
    if (!hole) return;
    rect = *hole;
    const float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    // Both copies of a corner move together, or the bands would part there.
    verts[4] = verts[8] = {x + w, y + h};
    verts[5] = verts[9] = {x, y + h};
    verts[6] = verts[10] = {x, y};
    verts[7] = verts[11] = {x + w, y};
}

void DarkHole::SetByWorld(const Engine::Node& target, Engine::Vector2 wh) {
    if (const std::optional<Engine::Rect> around = ScreenRectAround(target, wh)) Set(*around);
}

void DarkHole::PopulateMesh(Engine::UiMesh& mesh, Engine::MeshContext&) {
    if (!framed) return;
    Engine::Color32 colour = VertexColor();
    // Alpha scales the colour's own alpha: an opaque colour at 0.5 passes 0.5 on to ToByte.
    colour.a = Engine::Color32::ToByte(colour.a / 255.0f * Alpha);
    for (const Engine::Vector2& v : verts) mesh.vertices.push_back({{v.x, v.y}, colour, {}});
    mesh.indices.assign(BANDS.begin(), BANDS.end());
}

void DarkHole::Register() {
    Engine::TypeRegistry::Register<DarkHole>("DarkHole")
        .Base<Engine::Graphic>()
        .Field("Alpha", &DarkHole::Alpha)
        .Field("cam", &DarkHole::cam);
}

}  // namespace UI
