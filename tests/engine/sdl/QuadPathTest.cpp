// Upright quads are copied as rectangles rather than rasterised as triangles; the copies must show
// what the triangles show. Each draw list is rendered both ways and compared pixel by pixel.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/ImageGeometry.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "tests/engine/sdl/FrameComparison.h"

namespace Engine {
namespace {

// The cases below place their quads by these numbers; some cross the edge at 120 on purpose.
constexpr TextureSize CANVAS{120, 120};
constexpr Color32 BACKGROUND{20, 30, 60, 255};
// Sampling may differ between the copier and the rasteriser by a fraction of a texel; on these
// smooth textures that stays within a few levels, while a misplaced edge or texel costs far more.
constexpr int TOLERANCE = 8;

// The textures every case may draw, made the same in both renderers.
struct Textures {
    // The uv rectangle is a fraction of the texture: 0.25 of 64 starts at texel 16 and spans 16
    // texels, 0.5 starts at texel 32.
    SpriteFrame atlas;   // 64 x 64 opaque gradient; regions of 16 x 16
    SpriteFrame glyphs;  // 32 x 16 white with soft alpha, like a rasterised label
    SpriteFrame panel;   // 16 x 16 gradient with borders of 4

    explicit Textures(Renderer& renderer) {
        atlas = {renderer.CreateTexture(Gradient(64)), {0.25f, 0.5f, 0.25f, 0.25f}, 16, 16, {}};
        Image soft(32, 16);
        for (int y = 0; y < 16; ++y) {
            // Alpha climbs from 0 at the left to 31 * 8 = 248 at the right, so blending is tested
            // at many strengths.
            for (int x = 0; x < 32; ++x) soft.Set(x, y, {255, 255, 255, std::uint8_t(x * 8)});
        }
        glyphs = {renderer.CreateTexture(soft), {0, 0, 1, 1}, 32, 16, {}};
        Image framed(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                framed.Set(x, y, {std::uint8_t(x * 16), 200, std::uint8_t(y * 16), 255});
        }
        // Borders of 4 on a 16-texel side leave a middle of 8 to be stretched.
        panel = {renderer.CreateTexture(framed), {0, 0, 1, 1}, 16, 16, {4, 4, 4, 4}};
    }
};

// `add` runs once for each path, each time with textures made by that run's renderer, so it must
// take its frames from the argument and keep none of them.
struct Case {
    const char* what;
    std::function<void(DrawList&, const Textures&)> add;
};

// Builds a fresh renderer for each call, so the two paths share no textures or cached state. The
// path is chosen before anything is drawn, and the textures are made in the renderer that will
// draw them.
Image Render(QuadPath path, const Case& c) {
    OffscreenRenderer renderer(CANVAS);
    renderer.SetQuadPath(path);
    Textures textures(renderer);
    DrawList list;
    c.add(list, textures);
    return DrawFrame(renderer, list, BACKGROUND);
}

Affine2D At(float x, float y) { return Affine2D::Translation(x, y); }

TEST(QuadPath, CopiesShowWhatTheTrianglesShow) {
    const Case cases[] = {
        {"sprite at its own size on whole pixels",
         [](DrawList& l, const Textures& t) {
             // A 16 x 16 region on a 16 x 16 quad at whole coordinates: one texel falls on each
             // pixel.
             AddImage(l, t.atlas, {0, 0, 16, 16}, At(20, 20), Color32::White());
         }},
        {"sprite between pixels",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.atlas, {0, 0, 16, 16}, At(20.5f, 33.3f), Color32::White());
         }},
        {"sprite enlarged unevenly",
         [](DrawList& l, const Textures& t) {
             // The scales differ by axis, 37 / 16 = 2.3 across and 29 / 16 = 1.8 down, and the
             // corner lies between pixels.
             AddImage(l, t.atlas, {0, 0, 37, 29}, At(10.7f, 40.2f), Color32::White());
         }},
        {"whole atlas shrunk",
         [](DrawList& l, const Textures& t) {
             SpriteFrame whole = t.atlas;
             whole.uv = {0, 0, 1, 1};
             AddImage(l, whole, {0, 0, 23, 21}, At(60, 60), Color32::White());
         }},
        {"tinted and translucent",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.atlas, {0, 0, 30, 30}, At(40, 40), Color32{200, 120, 255, 140});
         }},
        {"label with soft edges, plain and faded",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.glyphs, {0, 0, 32, 16}, At(10, 10), Color32::White());
             AddImage(l, t.glyphs, {0, 0, 32, 16}, At(50, 10), Color32{255, 255, 255, 100});
         }},
        {"panel stretched between pixels",
         [](DrawList& l, const Textures& t) {
             // The far edges are fractional as well: 14.2 + 90.4 = 104.6 and 30.5 + 50.6 = 81.1.
             AddSlicedImage(l, t.panel, {0, 0, 90.4f, 50.6f}, At(14.2f, 30.5f), Color32::White());
         }},
        {"panel without its middle",
         [](DrawList& l, const Textures& t) {
             AddSlicedImage(l, t.panel, {0, 0, 60, 40}, At(20, 20), Color32{255, 255, 255, 200},
                            false);
         }},
        {"sprite cut by a mask",
         [](DrawList& l, const Textures& t) {
             // The mask covers x 30 to 47 and y 25 to 65 while the sprite covers 20 to 60 both
             // ways, so the left, right and top are cut and the bottom edge stays.
             l.PushClip({30, 25, 17, 40});
             AddImage(l, t.atlas, {0, 0, 40, 40}, At(20, 20), Color32::White());
             l.PopClip();
         }},
        {"turned sprites across a mask's edge and beyond the canvas",
         [](DrawList& l, const Textures& t) {
             // Turned by 30 degrees, a 40-wide square reaches about 27 from its centre. The first
             // sprite spans x 18 to 72 and crosses the mask's edge at 50; the second starts near
             // 173, wholly off the canvas.
             l.PushClip({50, 0, 70, 120});
             AddImage(l, t.atlas, {-20, -20, 40, 40},
                      Affine2D::TranslateRotateScale({45, 60}, 30, {1, 1}), Color32::White());
             AddImage(l, t.atlas, {-20, -20, 40, 40},
                      Affine2D::TranslateRotateScale({200, 60}, 30, {1, 1}), Color32::White());
             l.PopClip();
         }},
        {"plain colour, opaque and translucent",
         [](DrawList& l, const Textures&) {
             // A default SpriteFrame has no texture, which leaves the colour alone to fill the
             // quad. The second quad overlaps the first, so the translucent green must blend over
             // red there and over the background elsewhere.
             AddImage(l, SpriteFrame(), {0, 0, 50, 30}, At(5.5f, 5), Color32{255, 0, 0, 255});
             AddImage(l, SpriteFrame(), {0, 0, 50, 30}, At(30, 20), Color32{0, 255, 0, 128});
         }},
        {"upright, turned, upright overlapping in one run",
         [](DrawList& l, const Textures& t) {
             // All three overlap around (55, 55) and share a texture. The turned one cannot be a
             // rectangle copy, so this shows that mixing copies and triangles keeps the drawing
             // order.
             AddImage(l, t.atlas, {0, 0, 40, 40}, At(20, 20), Color32::White());
             AddImage(l, t.atlas, {-20, -20, 40, 40},
                      Affine2D::TranslateRotateScale({60, 60}, 30, {1, 1}),
                      Color32{255, 255, 255, 200});
             AddImage(l, t.atlas, {0, 0, 40, 40}, At(50, 50), Color32{255, 200, 200, 255});
         }},
        {"texture region between texels",
         [](DrawList& l, const Textures& t) {
             SpriteFrame odd = t.atlas;
             // On 64 texels this region starts at 6.4 and 8.32 and is 19.2 wide, so neither its
             // start nor its end falls on a texel boundary.
             odd.uv = {0.1f, 0.13f, 0.3f, 0.3f};
             AddImage(l, odd, {0, 0, 40, 40}, At(20, 20), Color32::White());
         }},
        {"invisible sprite over a visible one",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.atlas, {0, 0, 40, 40}, At(20, 20), Color32::White());
             // With alpha 0 the overlap must still show the first sprite.
             AddImage(l, t.atlas, {0, 0, 40, 40}, At(30, 30), Color32{255, 255, 255, 0});
         }},
        {"sprite hanging over the canvas's corner",
         [](DrawList& l, const Textures& t) {
             // Covers x 100 to 140 and y -15 to 25, which leaves a visible part of 20 x 25.
             AddImage(l, t.atlas, {0, 0, 40, 40}, At(100, -15), Color32::White());
         }},
    };
    for (const Case& c : cases) {
        // The triangles' frame is the reference. Comparing `worst` as text makes a failure print
        // it beside the name of the case.
        EXPECT_EQ(
            FrameDifference::Of(Render(QuadPath::Copy, c), Render(QuadPath::Geometry, c), TOLERANCE)
                .worst,
            "")
            << c.what;
    }
}

// Translucent copies come from tinted copies of the texture, which must not outlive its pixels.
TEST(QuadPath, ATranslucentSpriteShowsItsTexturesNewPixels) {
    OffscreenRenderer renderer(CANVAS);
    TextureId texture = renderer.CreateTexture(Image(4, 4, Color32{255, 0, 0, 255}));
    SpriteFrame sprite{texture, {0, 0, 1, 1}, 4, 4, {}};
    DrawList list;
    // The same texture is drawn opaque and at half strength. It has a single colour, so the
    // stretch from 4 to 40 pixels cannot affect the result.
    AddImage(list, sprite, {0, 0, 40, 40}, At(10, 10), Color32{255, 255, 255, 255});
    AddImage(list, sprite, {0, 0, 40, 40}, At(60, 10), Color32{255, 255, 255, 128});
    // Pixels are read after Submit and before EndFrame, while the frame is still open. The two
    // points lie well inside the quads, which start at x 10 and x 60 and are 40 wide.
    auto draw = [&] {
        renderer.BeginFrame(Color32::Black());
        renderer.Submit(list);
        Image frame = renderer.ReadPixels();
        renderer.EndFrame();
        return std::pair{frame.At(30, 30), frame.At(80, 30)};
    };
    // This first frame matters although its result is dropped: it gives the renderer the chance to
    // keep a tinted copy of the red pixels. Without it there would be nothing stale to find after
    // the update.
    draw();
    renderer.UpdateTexture(texture, Image(4, 4, Color32{0, 0, 255, 255}));
    auto [opaque, translucent] = draw();
    EXPECT_EQ(opaque, (Color32{0, 0, 255, 255}));
    // Blue at alpha 128 over black gives 255 * 128 / 255 = 128, with 2 levels left for rounding.
    // Any red would come from the old pixels.
    EXPECT_NEAR(translucent.b, 128, 2);
    EXPECT_EQ(translucent.r, 0);
}

}  // namespace
}  // namespace Engine
