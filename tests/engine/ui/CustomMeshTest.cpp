// Graphics that build their own mesh and hit test, and mesh modifiers: what the game's shaped
// images (discs, rings, skewed quads) are made of.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;

// The lower-left half of its rect, as one triangle, hit only there.
class Wedge final : public Graphic {
public:
    void PopulateMesh(UiMesh& mesh, MeshContext&) override {
        const Rect r = GetRectTransform()->GetRect();
        const Color32 colour = VertexColor();
        // The rect's y grows upwards, so r.y is the bottom edge. Texture rows run downwards, which
        // is why the bottom vertices have a v of 1.
        mesh.vertices = {{{r.x, r.y}, colour, {0, 1}},
                         {{r.x, r.y + r.height}, colour, {0, 0}},
                         {{r.x + r.width, r.y}, colour, {1, 1}}};
        mesh.indices = {0, 1, 2};
    }
    bool IsRaycastLocationValid(Vector2 local) const override {
        const Rect r = GetRectTransform()->GetRect();
        // Adds the fractions of the width and height covered from the lower-left corner. The sum
        // is 1 along the slanted edge. For (110, 190) it is 0.1 + 0.1 = 0.2, a hit. For (190, 110)
        // it is 0.9 + 0.9 = 1.8, a miss.
        return (local.x - r.x) / r.width + (local.y - r.y) / r.height <= 1;
    }
};

// Moves every vertex right.
class Nudge final : public Behaviour, public MeshModifier {
public:
    void ModifyMesh(UiMesh& mesh) override {
        for (Vertex& v : mesh.vertices) v.position.x += 10;
    }
};

// Cannot draw itself.
class Broken final : public Graphic {
public:
    void PopulateMesh(UiMesh&, MeshContext&) override { throw std::runtime_error("no mesh"); }
};

// Members are initialised in this order and build on each other: the renderer comes before the UI
// that uses it, the canvas before its children, and the picture before the wedge so that it lies
// underneath.
struct Shapes : UiStage {
    HeadlessRenderer renderer;
    UiRenderer ui{renderer, nullptr};
    Node* canvas = RootCanvas("Canvas")->GetNode();
    Node* below = Picture(canvas, "Below", {0, 0, 540, 960})->GetNode();
    Node* shaped = Panel(canvas, "Wedge", {100, 100, 100, 100});
    Wedge* wedge = shaped->AddComponent<Wedge>();
};

TEST(CustomMesh, AShapedGraphicIsHitOnlyWithinItsShape) {
    Shapes s;
    EXPECT_EQ(RaycastNode(s.world, {110, 190}), s.shaped);  // near the lower-left corner
    EXPECT_EQ(RaycastNode(s.world, {190, 110}), s.below);   // the empty upper-right half
}

TEST(CustomMesh, ItsTrianglesArePlacedFadedAndModifiedLikeAnyGraphic) {
    Shapes s;
    s.shaped->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* nudge = s.shaped->AddComponent<Nudge>();
    auto wedgeVertices = [&] {
        const DrawList& list = s.ui.Build(s.world);
        const DrawCommand& command = list.Commands().back();
        // Returns a copy, so the vertices don't depend on what a later Build does to the list.
        return std::vector<Vertex>(
            list.Vertices().begin() + command.vertexOffset,
            list.Vertices().begin() + command.vertexOffset + command.vertexCount);
    };
    std::vector<Vertex> drawn = wedgeVertices();
    ASSERT_EQ(drawn.size(), 4u + 3u);  // the picture below shares the untextured command
    // Skips the four vertices of the picture.
    const Vertex* corner = &drawn[4];
    // The lower-left corner is (100, 200) on the canvas, where y grows downwards, plus the 10 of
    // the modifier. The group's alpha gives 0.5 * 255, rounded to 128.
    EXPECT_EQ(corner[0].position, (Point{110, 200}));
    EXPECT_EQ(corner[1].position, (Point{110, 100}));
    EXPECT_EQ(corner[2].position, (Point{210, 200}));
    EXPECT_EQ(corner[0].color.a, 128);

    nudge->SetEnabled(false);
    drawn = wedgeVertices();
    // Back at 100: the disabled modifier is left out, and its earlier shift has not stuck to the
    // mesh.
    EXPECT_EQ(drawn[4].position, (Point{100, 200}));
}

TEST(CustomMesh, AGraphicThatFailsToDrawIsLoggedOnceAndTheRestIsDrawn) {
    Shapes s;
    LogRecorder log;
    s.canvas->AddComponent<Broken>();
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(s.ui.Build(s.world).Commands().size(), 1u);
    // The picture and the wedge are counted, the failed graphic isn't. Three frames leave one log
    // line, so the failure is not reported again on every frame.
    EXPECT_EQ(s.ui.GraphicsDrawn(), 2u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no mesh"));
}

}  // namespace
