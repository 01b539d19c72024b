#pragma once
// Skews a simple image into any four-cornered shape by moving each corner of its quad by its own
// offset (in the node's own units): a ribbon's slanted end, a tilted card. It works only on a
// simple image's two triangles; on anything else it says so and leaves the mesh alone.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiMesh.h"

namespace UI {

class ClipImageByMoveVert final : public Engine::Behaviour, public Engine::MeshModifier {
public:
    Engine::Vector2 LT;
    Engine::Vector2 LB;
    Engine::Vector2 RT;
    Engine::Vector2 RB;

    static void Register();

    void ModifyMesh(Engine::UiMesh& mesh) override;

private:
    // The quad as a stream of six corners, two triangles.
    std::vector<Engine::Vertex> list;
};

}  // namespace UI
