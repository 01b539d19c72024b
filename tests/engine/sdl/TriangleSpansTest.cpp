// The software renderer fills triangles itself, row by row; the frames must look like SDL's own
// fill of the same triangles. Every quad here goes through the triangles (no copies), drawn once
// by the spans and once by SDL, and the frames are compared pixel by pixel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/ImageGeometry.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "tests/engine/sdl/FrameComparison.h"

namespace Engine {
namespace {

constexpr TextureSize CANVAS{160, 160};
constexpr Color32 BACKGROUND{20, 30, 60, 255};
// Both sample the nearest texel; rounding in the blend and the tint may differ by a few levels.
constexpr int ROUNDING = 3;
// Where a pixel centre falls within a hair of a texel's edge the two fills' arithmetic may pick
// neighbouring texels (one texel is 4 levels of the gradient below): a few percent of the pixels
// at most, where a texture mapping off by half a texel moves over ten percent.
constexpr int TEXEL = 4;
constexpr int NEIGHBOUR_TEXELS = CANVAS.width * CANVAS.height / 50;
// A pixel centre exactly on an edge may go to one fill and not the other: a handful per case.
constexpr int EDGE_PIXELS = 12;

struct Textures {
    SpriteFrame gradient;  // 64 x 64 opaque, every texel different
    SpriteFrame soft;      // 32 x 32 white with alpha rising to the right, like a label's glyphs

    explicit Textures(Renderer& renderer) {
        gradient = {renderer.CreateTexture(Gradient(64)), {0, 0, 1, 1}, 64, 64, {}};
        Image alpha(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) alpha.Set(x, y, {255, 255, 255, std::uint8_t(x * 8)});
        }
        soft = {renderer.CreateTexture(alpha), {0, 0, 1, 1}, 32, 32, {}};
    }
};

struct Case {
    const char* what;
    std::function<void(DrawList&, const Textures&)> add;
};

Image Render(TriangleFill fill, const Case& c) {
    OffscreenRenderer renderer(CANVAS);
    renderer.SetQuadPath(QuadPath::Geometry);
    renderer.SetTriangleFill(fill);
    Textures textures(renderer);
    DrawList list;
    c.add(list, textures);
    return DrawFrame(renderer, list, BACKGROUND);
}

Affine2D Turned(float x, float y, float degrees, Point scale = {1, 1}) {
    return Affine2D::TranslateRotateScale({x, y}, degrees, scale);
}

TEST(TriangleSpans, FillAsSdlFills) {
    const Case cases[] = {
        {"turned",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.gradient, {-32, -32, 64, 64}, Turned(80, 80, 33), Color32::White());
         }},
        {"upright at its own size between pixels",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.gradient, {0, 0, 64, 64}, Affine2D::Translation(20.3f, 30.6f),
                      Color32::White());
         }},
        {"scaled up and down, turned",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.gradient, {-32, -32, 64, 64}, Turned(50, 50, 12, {1.7f, 1.3f}),
                      Color32::White());
             AddImage(l, t.gradient, {-32, -32, 64, 64}, Turned(120, 120, -70, {0.6f, 0.45f}),
                      Color32::White());
         }},
        {"translucent and tinted, turned over each other",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.gradient, {-32, -32, 64, 64}, Turned(70, 70, 45),
                      Color32{200, 120, 255, 140});
             AddImage(l, t.gradient, {-32, -32, 64, 64}, Turned(90, 90, -20, {1.2f, 1.2f}),
                      Color32{255, 255, 255, 90});
         }},
        {"soft alpha, plain and faded",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.soft, {-16, -16, 32, 32}, Turned(40, 40, 160, {2, 2}), Color32::White());
             AddImage(l, t.soft, {-16, -16, 32, 32}, Turned(110, 60, 75, {1.5f, 2}),
                      Color32{255, 180, 80, 170});
         }},
        {"plain colour, opaque and translucent",
         [](DrawList& l, const Textures&) {
             AddImage(l, SpriteFrame(), {-30, -20, 60, 40}, Turned(60, 60, 20),
                      Color32{255, 0, 0, 255});
             AddImage(l, SpriteFrame(), {-30, -20, 60, 40}, Turned(90, 80, -35),
                      Color32{0, 255, 0, 128});
         }},
        {"colours differing at the corners",
         [](DrawList& l, const Textures& t) {
             const std::vector<Vertex> corners{{{10, 10}, {255, 0, 0, 255}, {0, 0}},
                                               {{150, 30}, {0, 255, 0, 200}, {1, 0}},
                                               {{60, 150}, {0, 0, 255, 120}, {0, 1}}};
             const std::vector<std::uint32_t> one{0, 1, 2};
             l.AddTriangles(t.gradient.texture, corners, one);
         }},
        {"cut by a mask and beyond the canvas",
         [](DrawList& l, const Textures& t) {
             l.PushClip({30, 25, 90, 70});
             AddImage(l, t.gradient, {-40, -40, 80, 80}, Turned(40, 40, 30),
                      Color32{255, 255, 255, 200});
             AddImage(l, t.gradient, {-40, -40, 80, 80}, Turned(150, 10, 30), Color32::White());
             l.PopClip();
         }},
        {"radial fill",
         [](DrawList& l, const Textures& t) {
             AddFilledImage(l, t.gradient, {-40, -40, 80, 80}, Turned(80, 80, 0),
                            Color32{255, 255, 255, 220},
                            {FillMethod::Radial360, FillOrigin::Top, 0.62f, true});
         }},
    };
    for (const Case& c : cases) {
        const Image spans = Render(TriangleFill::Spans, c), sdl = Render(TriangleFill::Sdl, c);
        const FrameDifference sampled = FrameDifference::Of(spans, sdl, ROUNDING);
        EXPECT_LE(sampled.pixels, NEIGHBOUR_TEXELS) << c.what << ": " << sampled.worst;
        const FrameDifference misplaced = FrameDifference::Of(spans, sdl, TEXEL);
        EXPECT_LE(misplaced.pixels, EDGE_PIXELS) << c.what << ": " << misplaced.worst;
    }
}

// A translucent quad is two triangles sharing a diagonal; a pixel on it filled twice would show
// as a darker line across the sprite, one filled by neither as a gap.
TEST(TriangleSpans, TrianglesSharingAnEdgeFillEachPixelOnce) {
    OffscreenRenderer renderer(CANVAS);
    renderer.SetQuadPath(QuadPath::Geometry);
    const TextureId white = renderer.CreateTexture(Image(8, 8, Color32::White()));
    DrawList list;
    for (float degrees : {0.0f, 17.0f, 45.0f, 90.0f, 133.0f}) {
        list.Clear();
        AddImage(list, {white, {0, 0, 1, 1}, 8, 8, {}}, {-50, -30, 100, 60},
                 Turned(80.25f, 79.5f, degrees), Color32{255, 255, 255, 128});
        const Image frame = DrawFrame(renderer, list, Color32::Black());
        const Color32 inside = frame.At(80, 80);
        EXPECT_NEAR(inside.r, 128, 1) << degrees;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                const Color32 seen = frame.At(x, y);
                if (seen.r != 0) {
                    ASSERT_EQ(seen, inside) << degrees << "° at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Engine
