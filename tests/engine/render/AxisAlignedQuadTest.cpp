/*
 * Checks which pairs of triangles MatchAxisAlignedQuad accepts as an upright rectangle and what it
 * reports for them. Triangles go into a DrawList, through AddImage and AddSlicedImage or raw
 * through AddRaw, and are then matched from the list's own vertices and indices. A table of shapes
 * settles yes or no, a second test pins the reported rectangle, texture region and colour, and a
 * third walks a nine-part panel six indices at a time.
 */
#include "engine/render/AxisAlignedQuad.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/render/ImageGeometry.h"

namespace Engine {
namespace {

const SpriteFrame SPRITE{TextureId{3}, {0.25f, 0.5f, 0.25f, 0.5f}, 16, 16, {4, 4, 4, 4}};
constexpr Color32 TINT{200, 100, 50, 160};

// The first two triangles of the list's only command.
std::optional<AxisAlignedQuad> FirstPair(const DrawList& list) {
    // at(0) throws on a list without commands, so each case has to produce one, the zero-width
    // image included.
    const DrawCommand& c = list.Commands().at(0);
    return MatchAxisAlignedQuad(list.Vertices().data() + c.vertexOffset,
                                list.Indices().data() + c.indexOffset);
}

void AddRaw(DrawList& list, std::array<Point, 4> corners, std::array<std::uint32_t, 6> indices,
            Color32 last = TINT) {
    std::array<Vertex, 4> v{};
    const std::array<Point, 4> uv{Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}};
    // The second colour goes to corner 3 alone, which lets a case break the one-colour rule
    // without touching the geometry.
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], i == 3 ? last : TINT, uv[i]};
    list.AddTriangles(NO_TEXTURE, v, indices);
}

constexpr std::array<Point, 4> SQUARE{Point{10, 10}, Point{30, 10}, Point{30, 30}, Point{10, 30}};

TEST(AxisAlignedQuad, RecognisesOnlyUprightUnmirroredRectanglesOfOneColour) {
    struct Case {
        const char* what;
        std::function<void(DrawList&)> add;
        bool matches;
    };
    const Case cases[] = {
        {"moved and scaled sprite",
         [](DrawList& l) {
             AddImage(l, SPRITE, {-8, -8, 16, 16},
                      Affine2D::TranslateRotateScale({50, 60}, 0, {2, 3}), TINT);
         },
         true},
        {"quarter turn: an upright outline, but the texture runs sideways",
         [](DrawList& l) {
             // The square still spans 42..58 by 52..68, but local (-8, -8) lands at (58, 52), the
             // top right. Positions alone would pass; the texture coordinates have to decide.
             AddImage(l, SPRITE, {-8, -8, 16, 16},
                      Affine2D::TranslateRotateScale({50, 60}, 90, {1, 1}), TINT);
         },
         false},
        {"half turn: upside down",
         [](DrawList& l) {
             AddImage(l, SPRITE, {-8, -8, 16, 16},
                      Affine2D::TranslateRotateScale({50, 60}, 180, {1, 1}), TINT);
         },
         false},
        {"thirty degrees",
         [](DrawList& l) {
             AddImage(l, SPRITE, {-8, -8, 16, 16},
                      Affine2D::TranslateRotateScale({50, 60}, 30, {1, 1}), TINT);
         },
         false},
        {"mirrored by a negative scale",
         [](DrawList& l) {
             // The span from -8 to 8 maps onto itself, but u now falls as x grows.
             AddImage(l, SPRITE, {-8, -8, 16, 16}, Affine2D::Scaling(-1, 1), TINT);
         },
         false},
        {"the other diagonal",
         [](DrawList& l) {
             AddRaw(l, SQUARE, {0, 1, 3, 1, 2, 3});
         },
         true},
        {"two triangles on one side leave the rectangle half bare",
         [](DrawList& l) {
             // Both triangles stand on the edge 0-1. All four corners are used, so a check that
             // merely collects corners would accept this pair.
             AddRaw(l, SQUARE, {0, 1, 2, 0, 1, 3});
         },
         false},
        {"one corner of another colour",
         [](DrawList& l) {
             AddRaw(l, SQUARE, {0, 1, 2, 0, 2, 3}, Color32::White());
         },
         false},
        {"a degenerate triangle",
         [](DrawList& l) {
             // Corner 1 appears twice, so the first triangle has no area although the six indices
             // still name all four corners.
             AddRaw(l, SQUARE, {0, 1, 1, 0, 2, 3});
         },
         false},
        {"a kite, not a rectangle",
         [](DrawList& l) {
             // The corners sit at the middles of the sides of their bounding box, 10..30 both
             // ways.
             AddRaw(l, {Point{20, 10}, Point{30, 20}, Point{20, 30}, Point{10, 20}},
                    {0, 1, 2, 0, 2, 3});
         },
         false},
        {"zero width",
         [](DrawList& l) {
             AddImage(l, SPRITE, {5, 5, 0, 10}, Affine2D::Identity(), TINT);
         },
         false},
    };
    for (const Case& c : cases) {
        DrawList list;
        c.add(list);
        EXPECT_EQ(FirstPair(list).has_value(), c.matches) << c.what;
    }
}

TEST(AxisAlignedQuad, GivesTheRectangleTheTextureRegionAndTheColour) {
    DrawList list;
    AddImage(list, SPRITE, {-8, -8, 16, 16}, Affine2D::TranslateRotateScale({50, 60}, 0, {2, 3}),
             TINT);
    std::optional<AxisAlignedQuad> quad = FirstPair(list);
    ASSERT_TRUE(quad);
    // Local -8..8 scaled by 2 and 3 becomes -16..16 and -24..24; moved to (50, 60) it starts at
    // (34, 36) and measures 32 by 48.
    EXPECT_EQ(quad->rect, (FloatRect{34, 36, 32, 48}));
    EXPECT_EQ(quad->uv, SPRITE.uv);
    EXPECT_EQ(quad->color, TINT);
}

TEST(AxisAlignedQuad, EveryPartOfAnUprightPanelIsAQuad) {
    DrawList list;
    AddSlicedImage(list, SPRITE, {0, 0, 100, 40}, Affine2D::Translation(7, 9), Color32::White());
    const DrawCommand& c = list.Commands().at(0);
    ASSERT_EQ(c.indexCount, 9u * 6);
    float area = 0;
    for (std::uint32_t i = 0; i < c.indexCount; i += 6) {
        // The panel is the list's only command, so its vertices and indices start at 0 and no
        // offsets are added.
        std::optional<AxisAlignedQuad> quad =
            MatchAxisAlignedQuad(list.Vertices().data(), list.Indices().data() + i);
        ASSERT_TRUE(quad) << "part " << i / 6;
        area += quad->rect.width * quad->rect.height;
    }
    // The parts must tile the panel: corners 64, top and bottom 736, sides 256 and centre 2944
    // make 4000.
    EXPECT_FLOAT_EQ(area, 100 * 40);
}

}  // namespace
}  // namespace Engine
