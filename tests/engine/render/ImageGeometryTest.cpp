/*
 * Checks the triangles made for simple, sliced, filled and mesh images. Each test draws into a
 * fresh DrawList and inspects its vertices, with two shared measures: CoveredArea sums the
 * triangles, and ExpectUvFollowsPosition ties each texture coordinate to its place in the image.
 * Together they show that a partial image covers the right amount and crops the picture instead of
 * squeezing it.
 */
#include "engine/render/ImageGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Engine {
namespace {

// The borders are left, top, right and bottom. All four differ from their neighbours in order, and
// the texture region does not start at u = 0, so a swapped side or a forgotten region offset shows
// in the results.
const SpriteFrame SPRITE{TextureId{7}, {0.5f, 0, 0.5f, 0.5f}, 32, 32, {8, 4, 8, 12}};

float CoveredArea(const DrawList& list) {
    float area = 0;
    const auto& v = list.Vertices();
    for (const DrawCommand& c : list.Commands()) {
        for (std::uint32_t i = 0; i < c.indexCount; i += 3) {
            Point a = v[c.vertexOffset + list.Indices()[c.indexOffset + i]].position;
            Point b = v[c.vertexOffset + list.Indices()[c.indexOffset + i + 1]].position;
            Point d = v[c.vertexOffset + list.Indices()[c.indexOffset + i + 2]].position;
            // Half the cross product of two edges is the triangle's area; abs makes the winding
            // irrelevant. Overlaps count twice, so overlapping triangles raise the sum above the
            // area really covered.
            area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area;
}

// Every vertex must show the texel the full image would show at that place.
void ExpectUvFollowsPosition(const DrawList& list, const FloatRect& rect) {
    // This compares positions with the untransformed rect, so it holds only for lists drawn with
    // the identity transform. With a rect from x = 10 and 100 wide, a vertex at x = 35 is a
    // quarter across and needs u = 0.5 + 0.25 * 0.5 = 0.625.
    for (const Vertex& v : list.Vertices()) {
        float u = SPRITE.uv.x + (v.position.x - rect.x) / rect.width * SPRITE.uv.width;
        float w = SPRITE.uv.y + (v.position.y - rect.y) / rect.height * SPRITE.uv.height;
        EXPECT_NEAR(v.uv.x, u, 1e-4);
        EXPECT_NEAR(v.uv.y, w, 1e-4);
    }
}

TEST(ImageGeometry, SimpleImageFollowsTheTransform) {
    DrawList list;
    Affine2D toCanvas = Affine2D::TranslateRotateScale({100, 50}, 90, {2, 1});
    AddImage(list, SPRITE, {0, 0, 10, 20}, toCanvas, Color32{255, 0, 0, 128});
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Scaled by 2 along x, then turned a quarter clockwise: local +x points down the screen.
    Point rightTop = list.Vertices()[1].position;
    // Local (10, 0) is scaled to (20, 0), turned to (0, 20) and moved to (100, 70). Turning before
    // scaling would give (100, 60).
    EXPECT_NEAR(rightTop.x, 100, 1e-4);
    EXPECT_NEAR(rightTop.y, 70, 1e-4);
    Point leftBottom = list.Vertices()[3].position;
    // Local (0, 20) keeps its length, turns to (-20, 0) and lands at (80, 50).
    EXPECT_NEAR(leftBottom.x, 80, 1e-4);
    EXPECT_NEAR(leftBottom.y, 50, 1e-4);
    EXPECT_EQ(list.Vertices()[2].uv, (Point{1, 0.5f}));
    EXPECT_EQ(list.Vertices()[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(list.Commands()[0].texture, TextureId{7});
}

TEST(ImageGeometry, SlicedImageKeepsCornersAndStretchesTheMiddle) {
    DrawList list;
    AddSlicedImage(list, SPRITE, {0, 0, 100, 50}, Affine2D::Identity(), Color32::White());
    // Sets fold the corners shared by neighbouring parts, leaving just the four grid lines each
    // way.
    std::set<float> xs, ys, us, vs;
    for (const Vertex& v : list.Vertices()) {
        xs.insert(v.position.x);
        ys.insert(v.position.y);
        us.insert(v.uv.x);
        vs.insert(v.uv.y);
    }
    EXPECT_EQ(xs, (std::set<float>{0, 8, 92, 100}));
    EXPECT_EQ(ys, (std::set<float>{0, 4, 38, 50}));
    // Borders are 8 of 32 pixels, a quarter of a region 0.5 wide: 0.5 + 0.125 and 1 - 0.125. In v,
    // 4 and 12 pixels give 0.0625 and 0.5 - 0.1875.
    EXPECT_EQ(us, (std::set<float>{0.5f, 0.625f, 0.875f, 1.0f}));
    EXPECT_EQ(vs, (std::set<float>{0, 0.0625f, 0.3125f, 0.5f}));
    EXPECT_EQ(list.TriangleCount(), 18u);
    EXPECT_NEAR(CoveredArea(list), 5000, 1e-2);
}

TEST(ImageGeometry, SlicedBordersShrinkToFitAndTheCentreCanStayEmpty) {
    DrawList list;
    AddSlicedImage(list, SPRITE, {0, 0, 8, 50}, Affine2D::Identity(), Color32::White(), false);
    float maxLeftColumn = 0;
    for (const Vertex& v : list.Vertices()) {
        // This u marks the inner edge of the left border. It stays at 0.625 when the border is
        // squeezed, because the position shrinks and the texture cut does not.
        if (v.uv.x == 0.625f) maxLeftColumn = v.position.x;
    }
    EXPECT_EQ(maxLeftColumn, 4);           // 8 + 8 border pixels shared by 8 units
    EXPECT_EQ(list.TriangleCount(), 12u);  // no centre, and the middle column has no width
    // Two columns of 4 units and full height still cover 8 * 50, since the omitted centre had no
    // width.
    EXPECT_NEAR(CoveredArea(list), 400, 1e-2);
}

struct FillCase {
    Fill fill;
    FloatRect covered;  // for the straight fills
};

TEST(ImageGeometry, StraightFillsCoverTheirShareFromTheirOrigin) {
    const FloatRect rect{10, 20, 100, 40};
    // The far origins move the start: 25 of 100 units from the right begin at 10 + 100 - 25 = 85,
    // and half of 40 from the bottom begins at 20 + 20 = 40. An amount of 3 is clamped to the
    // whole image.
    const FillCase cases[] = {
        {{FillMethod::Horizontal, FillOrigin::Left, 0.25f}, {10, 20, 25, 40}},
        {{FillMethod::Horizontal, FillOrigin::Right, 0.25f}, {85, 20, 25, 40}},
        {{FillMethod::Vertical, FillOrigin::Bottom, 0.5f}, {10, 40, 100, 20}},
        {{FillMethod::Vertical, FillOrigin::Top, 0.5f}, {10, 20, 100, 20}},
        {{FillMethod::Horizontal, FillOrigin::Left, 3.0f}, rect},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.fill.method)
                                        << " amount " << c.fill.amount);
        DrawList list;
        AddFilledImage(list, SPRITE, rect, Affine2D::Identity(), Color32::White(), c.fill);
        ASSERT_EQ(list.Vertices().size(), 4u);
        // Vertices 0 and 2 are the top left and bottom right corners, enough to fix the whole
        // rectangle.
        EXPECT_EQ(list.Vertices()[0].position, (Point{c.covered.x, c.covered.y}));
        EXPECT_EQ(list.Vertices()[2].position, (Point{c.covered.Right(), c.covered.Bottom()}));
        ExpectUvFollowsPosition(list, rect);
    }
}

// The sweep is by angle, as a clock hand turns; at eighths of a turn (corners and edge middles of
// the square) that is also exactly the share of the area.
TEST(ImageGeometry, RadialFillCoversItsShareOfTheImage) {
    // Twice as wide as high on purpose: an eighth from the top must still reach the corner,
    // covering 60 * 30 / 2 = 900 of 7200. A sweep by true angle on this shape would stop halfway
    // and cover 450.
    const FloatRect rect{0, 0, 120, 60};
    for (FillOrigin origin :
         {FillOrigin::Top, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Left}) {
        for (bool clockwise : {true, false}) {
            for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.875f}) {
                SCOPED_TRACE(testing::Message()
                             << "origin " << static_cast<int>(origin) << " clockwise " << clockwise
                             << " amount " << amount);
                DrawList list;
                AddFilledImage(list, SPRITE, rect, Affine2D::Identity(), Color32::White(),
                               {FillMethod::Radial360, origin, amount, clockwise});
                // The area is the same for both directions, so it cannot tell clockwise from
                // anticlockwise; the quadrant test below does that.
                EXPECT_NEAR(CoveredArea(list), rect.width * rect.height * amount, 0.5);
                ExpectUvFollowsPosition(list, rect);
            }
        }
    }
}

TEST(ImageGeometry, RadialQuarterFromTheTopClockwiseIsTheTopRightQuadrant) {
    DrawList list;
    AddFilledImage(list, SPRITE, {0, 0, 100, 100}, Affine2D::Identity(), Color32::White(),
                   {FillMethod::Radial360, FillOrigin::Top, 0.25f, true});
    for (const Vertex& v : list.Vertices()) {
        // Triangles stay within the bounds of their vertices, so checking the vertices bounds the
        // whole fill. The centre (50, 50) belongs to it, hence the tolerance on both limits.
        EXPECT_GE(v.position.x, 50 - 1e-3);
        EXPECT_LE(v.position.y, 50 + 1e-3);
    }
}

TEST(ImageGeometry, EmptyFillDrawsNothing) {
    DrawList list;
    AddFilledImage(list, SPRITE, {0, 0, 10, 10}, Affine2D::Identity(), Color32::White(),
                   {FillMethod::Radial360, FillOrigin::Top, 0});
    EXPECT_TRUE(list.Commands().empty());
}

TEST(ImageGeometry, MeshIsPlacedAndTinted) {
    const Vertex local[] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                            {{10, 0}, {255, 0, 0, 255}, {1, 0}},
                            {{0, 10}, {0, 0, 255, 100}, {0, 1}}};
    const std::uint32_t indices[] = {0, 1, 2};
    DrawList list;
    AddMesh(list, TextureId{3}, local, indices, Affine2D::Translation(5, 6),
            Color32{255, 255, 255, 128});
    ASSERT_EQ(list.Vertices().size(), 3u);
    EXPECT_EQ(list.Vertices()[1].position, (Point{15, 6}));
    // The tint multiplies channel by channel, with 255 standing for one. Red stays 255 under half
    // alpha, so colours are not premultiplied, and alpha 100 * 128 / 255 = 50.2 becomes 50.
    EXPECT_EQ(list.Vertices()[1].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(list.Vertices()[2].color, (Color32{0, 0, 255, 50}));
    EXPECT_EQ(list.Vertices()[2].uv, (Point{0, 1}));
}

}  // namespace
}  // namespace Engine
