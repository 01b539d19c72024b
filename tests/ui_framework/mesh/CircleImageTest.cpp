// Round images: the disc and ring meshes, and hit tests that follow the drawn shape.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/ui_framework/support/MeshStage.h"
#include "ui_framework/mesh/CircleImage.h"

namespace {

using Engine::Point;
using UI::CircleImage;

// Puts one round image on a stage with another node below it and checks it in two ways: by
// building its mesh directly, without drawing, to count and place vertices, and by drawing the
// stage and asking which node a point hits. A point that misses the shape must fall through to the
// node below. Tests set the image's fields first and then build or draw, and each case of a table
// gets a stage of its own.
struct Circles : UITest::MeshStage {
    // 100 x 100 around (200, 200): an outer radius of 50.
    Engine::Node* node = Centred("Circle", {200, 200}, {100, 100});
    // Declared after node because its initialiser uses it, and members are initialised in the
    // order of declaration.
    CircleImage* circle = node->AddComponent<CircleImage>();

    Engine::UiMesh Mesh() {
        Engine::UiMesh mesh;
        Engine::MeshContext context;
        circle->PopulateMesh(mesh, context);
        return mesh;
    }
};

TEST(CircleImage, MeshesHaveTheirSlicesAndTriangles) {
    struct Case {
        const char* what;
        bool fill;
        float fillPercent;
        std::size_t vertices, triangles;
    };
    // The counts follow from 20 slices. A disc has a centre and one rim vertex a slice: 1 + 20,
    // with 20 triangles closing the circle. Half of it has 10 rim vertices with 9 gaps between
    // them. A ring has an inner and an outer vertex a slice and two triangles a gap: 40 and 40
    // when closed, 20 and 9 * 2 = 18 when half open.
    const Case cases[] = {
        {"whole disc", true, 1, 21, 20},      {"half disc", true, 0.5f, 11, 9},
        {"whole ring", false, 1, 40, 40},     {"half ring", false, 0.5f, 20, 18},
        {"nothing of a disc", true, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Circles s;
        s.circle->fill = c.fill;
        s.circle->fillPercent = c.fillPercent;
        const Engine::UiMesh mesh = s.Mesh();
        EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.what;
        EXPECT_EQ(mesh.indices.size(), c.triangles * 3) << c.what;
        for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size()) << c.what;
    }
}

TEST(CircleImage, TheRimLiesAtWidthTimesPivotAndTheRingIsThicknessWide) {
    Circles s;
    s.circle->fill = false;
    s.circle->thickness = 10;
    s.circle->segements = 4;
    s.node->GetRectTransform()->SetPivot({0.3f, 0.5f});
    const Engine::UiMesh mesh = s.Mesh();
    // Four slices of an inner and an outer vertex each, in that order, so index 3 is the outer
    // vertex of the second slice, at 90 degrees.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_NEAR(mesh.vertices[0].position.x, 20, 1e-4);  // inner, at 30 - 10
    EXPECT_NEAR(mesh.vertices[1].position.x, 30, 1e-4);  // outer, at 100 * 0.3
    EXPECT_NEAR(mesh.vertices[3].position.y, 30, 1e-4);  // a quarter round
}

TEST(CircleImage, TheSpriteIsMappedAcrossTheRectUpright) {
    Circles s;
    s.circle->SetSprite(s.Round());
    s.circle->segements = 4;
    const Engine::UiMesh mesh = s.Mesh();
    // The centre comes first, then the rim from the right edge by way of the top, a quarter turn
    // each.
    ASSERT_EQ(mesh.vertices.size(), 5u);
    EXPECT_EQ(mesh.texture, s.circle->GetSprite()->frame.texture);
    EXPECT_EQ(mesh.vertices[0].uv, (Point{0.5f, 0.5f}));  // the centre
    EXPECT_NEAR(mesh.vertices[1].uv.x, 1, 1e-4);          // the right edge
    // The top of the circle shows the top row of the texture.
    EXPECT_NEAR(mesh.vertices[2].uv.y, 0, 1e-4);
}

TEST(CircleImage, PointersHitOnlyTheDrawnShape) {
    struct Case {
        const char* what;
        bool fill;
        Point at;
        bool hits;
    };
    // The rim is at 50 and the hole ends at 50 - 10 = 40 from (200, 200). So (244, 200), 44 away,
    // is on the band and (225, 200), 25 away, is in the hole, while (245, 245) lies inside the
    // rect but 63.6 away.
    const Case cases[] = {
        {"the middle of a disc", true, {200, 200}, true},
        {"near a disc's rim", true, {246, 200}, true},
        {"a disc's rect outside its rim", true, {245, 245}, false},
        {"the hole of a ring", false, {200, 200}, false},
        {"just inside a ring's hole", false, {225, 200}, false},
        {"a ring's band", false, {244, 200}, true},
        {"a ring's band above", false, {200, 156}, true},
        {"a ring's rect outside its rim", false, {245, 245}, false},
    };
    for (const Case& c : cases) {
        Circles s;
        s.circle->SetSprite(s.Round());
        s.circle->fill = c.fill;
        s.circle->thickness = 10;
        s.Draw();
        EXPECT_EQ(s.HitAt(c.at) == s.node, c.hits) << c.what;
        EXPECT_EQ(s.HitAt(c.at) == s.below, !c.hits) << c.what;
    }
}

// With no sprite set the shape is not consulted: even the ring's hole and the rect's corner hit,
// and only a point past the edge at 250 misses.
TEST(CircleImage, WithoutASpriteTheWholeRectHits) {
    Circles s;
    s.circle->fill = false;
    s.Draw();
    EXPECT_EQ(s.HitAt({200, 200}), s.node);
    EXPECT_EQ(s.HitAt({245, 245}), s.node);
    EXPECT_EQ(s.HitAt({255, 200}), s.below);
}

TEST(CircleImage, ThicknessIsKeptWithinHalfTheWidthEachFrame) {
    Circles s;
    s.circle->thickness = 80;
    // The limits are applied by the frame step, not on assignment, so a step is needed before each
    // check.
    s.world.Step(1.0f / 60);
    EXPECT_EQ(s.circle->thickness, 50);
    s.circle->thickness = -3;
    s.world.Step(1.0f / 60);
    EXPECT_EQ(s.circle->thickness, 0);
}

TEST(CircleImage, AFlattenedCircleIsNeverHitAndDrawsNoNonsense) {
    Circles s;
    s.circle->SetSprite(s.Round());
    s.node->SetLocalScale({1, 0, 1});
    s.Draw();
    EXPECT_EQ(s.HitAt({200, 200}), s.below);

    // A rect of no width: no radius, no division by it.
    s.node->SetLocalScale({1, 1, 1});
    s.node->GetRectTransform()->SetSizeDelta({0, 100});
    // Looping over a member of the returned mesh is sound: the reference the loop binds keeps the
    // whole temporary alive.
    for (const Engine::Vertex& v : s.Mesh().vertices) {
        EXPECT_TRUE(std::isfinite(v.uv.x) && std::isfinite(v.uv.y));
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    }
    s.Draw();
    EXPECT_EQ(s.HitAt({200, 200}), s.below);
}

TEST(CircleImage, NoSlicesDrawNothing) {
    Circles s;
    s.circle->segements = 0;
    // Only the indices matter here, since vertices that no triangle uses are not drawn.
    EXPECT_TRUE(s.Mesh().indices.empty());
}

}  // namespace
