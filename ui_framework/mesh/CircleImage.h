#pragma once
// A round UI image: a filled disc, or a ring `thickness` wide, cut into `segements` slices and
// drawn `fillPercent` of the way round (a countdown ring, a round avatar). The outer radius is the
// rect's width times the pivot's x, so a centred pivot gives a circle that fills the rect's width.
// With a sprite, pointers hit only inside the shape as it was last drawn (for a ring, only on its
// band); without one, the whole rect hits, like a plain image.
#include <vector>

#include "engine/ui/UiImage.h"

namespace UI {

class CircleImage final : public Engine::UiImage {
public:
    float fillPercent = 1;
    bool fill = true;
    float thickness = 5;
    int segements = 20;

    static void Register();

    // The rims the last mesh was built with, in the node's own units: empty for a disc's inner one.
    const std::vector<Engine::Vector2>& InnerVertices() const { return innerVertices; }
    const std::vector<Engine::Vector2>& OuterVertices() const { return outterVertices; }

    void PopulateMesh(Engine::UiMesh& mesh, Engine::MeshContext& context) override;
    bool IsRaycastLocationValid(Engine::Vector2 local) const override;

protected:
    void Update() override;

private:
    // The rim points of the shape as it is now, in drawing order, kept for the hit test.
    void BuildRims();

    std::vector<Engine::Vector2> innerVertices;
    std::vector<Engine::Vector2> outterVertices;
};

}  // namespace UI
