// The software renderer clears its target, and copies or blends upright copies and plain
// rectangles into it, itself; it leaves out what an opaque quad over the whole frame hides. The
// frames must look as SDL draws them, and nothing that shows may be left out.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/ImageGeometry.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "tests/engine/sdl/FrameComparison.h"

namespace Engine {
namespace {

constexpr TextureSize CANVAS{96, 80};
constexpr Color32 BACKGROUND{20, 30, 60, 255};
// SDL's blitter rounds its blend down by up to three levels, and lets an opaque frame's alpha sink
// by a few levels under each translucent pixel (ours stays opaque).
constexpr int ROUNDING = 4;

struct Textures {
    SpriteFrame soft;   // 13 x 7, alpha rising across it: rows end between the four-pixel steps
    SpriteFrame plain;  // 6 x 6 of one translucent colour, like a dimming overlay
    SpriteFrame solid;  // 11 x 9, opaque, a different colour in every pixel
    explicit Textures(Renderer& renderer) {
        Image opaque(11, 9);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 11; ++x)
                opaque.Set(x, y, {std::uint8_t(x * 23), std::uint8_t(y * 28), 90, 255});
        }
        solid = {renderer.CreateTexture(opaque), {0, 0, 1, 1}, 11, 9, {}};
        Image alpha(13, 7);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 13; ++x)
                alpha.Set(x, y,
                          {std::uint8_t(x * 19), 200, std::uint8_t(y * 30), std::uint8_t(x * 20)});
        }
        soft = {renderer.CreateTexture(alpha), {0, 0, 1, 1}, 13, 7, {}};
        plain = {renderer.CreateTexture(Image(6, 6, Color32{240, 200, 10, 150})),
                 {0, 0, 1, 1},
                 6,
                 6,
                 {}};
    }
};

Image Render(TriangleFill fill, const std::function<void(DrawList&, const Textures&)>& add) {
    OffscreenRenderer renderer(CANVAS);
    renderer.SetTriangleFill(fill);
    Textures textures(renderer);
    DrawList list;
    add(list, textures);
    return DrawFrame(renderer, list, BACKGROUND);
}

Affine2D At(float x, float y) { return Affine2D::Translation(x, y); }

TEST(SoftwareCopies, DrawAsSdlDraws) {
    struct Case {
        const char* what;
        std::function<void(DrawList&, const Textures&)> add;
    };
    const Case cases[] = {
        {"soft sprite at its own size, overlapping itself",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.soft, {0, 0, 13, 7}, At(10, 10), Color32::White());
             AddImage(l, t.soft, {0, 0, 13, 7}, At(15, 12), Color32::White());
         }},
        {"soft sprite stretched and tinted",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.soft, {0, 0, 61, 23}, At(5, 30), Color32{255, 128, 200, 180});
         }},
        {"one-colour region stretched over the frame, tinted",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.soft, {0, 0, 40, 40}, At(0, 0), Color32::White());
             AddImage(l, t.plain, {0, 0, 96, 80}, At(0, 0), Color32{0, 0, 0, 160});
         }},
        {"opaque sprite at its own size under a soft one, and cut by the frame's edge",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.solid, {0, 0, 11, 9}, At(12, 8), Color32::White());
             AddImage(l, t.soft, {0, 0, 13, 7}, At(15, 10), Color32::White());
             AddImage(l, t.solid, {0, 0, 11, 9}, At(-4, 75), Color32::White());
         }},
        {"opaque sprite stretched, and plain opaque colours under a soft sprite",
         [](DrawList& l, const Textures& t) {
             AddImage(l, t.solid, {0, 0, 33, 18}, At(40, 5), Color32::White());
             AddImage(l, SpriteFrame(), {0, 0, 25, 30}, At(3, 40), Color32{200, 40, 90, 255});
             AddImage(l, SpriteFrame(), {0, 0, 20, 20}, At(85, 70), Color32{10, 220, 90, 255});
             AddImage(l, t.soft, {0, 0, 13, 7}, At(10, 45), Color32::White());
         }},
        {"plain translucent colour",
         [](DrawList& l, const Textures&) {
             AddImage(l, SpriteFrame(), {0, 0, 37, 21}, At(30, 40), Color32{0, 255, 100, 90});
         }},
        {"cut by a mask and beyond the frame",
         [](DrawList& l, const Textures& t) {
             l.PushClip({20, 15, 33, 30});
             AddImage(l, t.soft, {0, 0, 52, 28}, At(10, 10), Color32{255, 255, 255, 200});
             AddImage(l, SpriteFrame(), {0, 0, 50, 50}, At(40, 30), Color32{255, 0, 0, 100});
             l.PopClip();
             AddImage(l, t.soft, {0, 0, 13, 7}, At(90, 75), Color32::White());
         }},
    };
    for (const Case& c : cases) {
        const FrameDifference difference = FrameDifference::Of(
            Render(TriangleFill::Spans, c.add), Render(TriangleFill::Sdl, c.add), ROUNDING);
        EXPECT_EQ(difference.worst, "") << c.what;
    }
}

// What an opaque quad over the whole frame hides need not be drawn; one a pixel short, or one
// that lets the frame through, hides nothing.
TEST(SoftwareCopies, OnlyWhatAQuadOverTheWholeFrameHidesIsLeftOut) {
    const SpriteFrame none;
    auto under = [&](DrawList& l) {
        AddImage(l, none, {0, 0, 30, 30}, At(0, 0), Color32{255, 0, 0, 255});
        AddImage(l, none, {0, 0, 30, 30}, At(66, 50), Color32{0, 0, 255, 255});
    };
    auto over = [&](DrawList& l) {
        AddImage(l, none, {0, 0, 20, 20}, At(40, 30), Color32{255, 255, 0, 255});
    };
    struct Case {
        const char* what;
        FloatRect cover;
        Color32 colour;
        bool hides;
    };
    const Case cases[] = {
        {"opaque over the whole frame", {0, 0, 96, 80}, {0, 128, 0, 255}, true},
        {"opaque beyond the frame", {-5, -5, 110, 90}, {0, 128, 0, 255}, true},
        {"a pixel short on the right", {0, 0, 95, 80}, {0, 128, 0, 255}, false},
        {"a pixel short at the bottom", {0, 0, 96, 79}, {0, 128, 0, 255}, false},
        {"translucent", {0, 0, 96, 80}, {0, 128, 0, 200}, false},
    };
    for (const Case& c : cases) {
        auto add = [&](bool withUnder) {
            return [&, withUnder](DrawList& l, const Textures&) {
                if (withUnder) under(l);
                AddImage(l, none, c.cover, At(0, 0), c.colour);
                over(l);
            };
        };
        const Image drawn = Render(TriangleFill::Spans, add(true));
        const Image alone = Render(TriangleFill::Spans, add(false));
        EXPECT_EQ(FrameDifference::Of(drawn, alone, 0).pixels == 0, c.hides) << c.what;
        EXPECT_EQ(drawn.At(50, 40), (Color32{255, 255, 0, 255})) << c.what;
    }
}

}  // namespace
}  // namespace Engine
