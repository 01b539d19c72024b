/*
 * Unrolls a two-triangle quad into six separate corners, shifts each by the offset of the corner
 * it lies at, and hands the six back as the new mesh.
 */
#include "ui_framework/mesh/ClipImageByMoveVert.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"

namespace UI {

void ClipImageByMoveVert::ModifyMesh(Engine::UiMesh& mesh) {
    if (mesh.indices.size() != 6) {
        Engine::Log::Error("这个组件只能用在simple的image上");
        return;
    }
    list.clear();
    // The two corners both triangles share come out twice. Both copies have the same position, so
    // they get the same offset and the triangles stay joined.
    for (std::uint32_t index : mesh.indices) list.push_back(mesh.vertices.at(index));
    // Each corner is told by where it lies against the quad's middle, so the move does not depend
    // on the order the image gave its triangles in.
    float left = list[0].position.x, right = left, bottom = list[0].position.y, top = bottom;
    for (const Engine::Vertex& v : list) {
        left = std::min(left, v.position.x), right = std::max(right, v.position.x);
        bottom = std::min(bottom, v.position.y), top = std::max(top, v.position.y);
    }
    // Fixed before any corner moves. For a quad from (-50, -20) to (50, 20) it is (0, 0), so the
    // corner (-50, 20) takes LT.
    const Engine::Point middle{(left + right) / 2, (bottom + top) / 2};
    for (Engine::Vertex& v : list) {
        const bool isLeft = v.position.x < middle.x, isBottom = v.position.y < middle.y;
        const Engine::Vector2 by = isLeft ? (isBottom ? LB : LT) : (isBottom ? RB : RT);
        v.position = {v.position.x + by.x, v.position.y + by.y};
    }
    mesh.vertices = list;
    mesh.indices = {0, 1, 2, 3, 4, 5};
}

void ClipImageByMoveVert::Register() {
    Engine::TypeRegistry::Register<ClipImageByMoveVert>("ClipImageByMoveVert")
        .Field("LT", &ClipImageByMoveVert::LT)
        .Field("LB", &ClipImageByMoveVert::LB)
        .Field("RT", &ClipImageByMoveVert::RT)
        .Field("RB", &ClipImageByMoveVert::RB);
}

}  // namespace UI
