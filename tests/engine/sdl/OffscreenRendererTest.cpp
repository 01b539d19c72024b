/*
 * Renders draw lists into a 200 x 200 offscreen picture and checks single pixels, draw counts and
 * log lines. A frame runs from BeginFrame, which clears it, through Submit to ReadPixels, which is
 * called while the frame is still open. Textures come from images in memory or from PNG files in a
 * temporary folder, the latter decoded either at once or at their first draw. Bad files throw when
 * loaded, whereas trouble found while drawing is logged once and the image is left out.
 */
#include "engine/sdl/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/ImageGeometry.h"
#include "engine/sdl/PngFile.h"

namespace Engine {
namespace {

constexpr Color32 BACKGROUND{20, 30, 60, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 YELLOW{255, 255, 0, 255};
constexpr Color32 MAGENTA{255, 0, 255, 255};

::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 3) {
    // A difference equal to the tolerance still passes, which leaves room for rounding in
    // blending.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        // The channels are converted to int because a stream would print bytes as characters.
        return ::testing::AssertionFailure()
               << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
               << ", " << int(actual.a) << ") instead of (" << int(expected.r) << ", "
               << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

// Takes the pixel size from the renderer rather than from an image, so it also serves textures
// loaded from files.
SpriteFrame WholeOf(const Renderer& renderer, TextureId texture, Borders border = {}) {
    SpriteFrame sprite;
    sprite.texture = texture;
    sprite.pixelWidth = static_cast<float>(renderer.SizeOf(texture).width);
    sprite.pixelHeight = static_cast<float>(renderer.SizeOf(texture).height);
    sprite.border = border;
    return sprite;
}

SpriteFrame Whole(Renderer& renderer, const Image& image, Borders border = {}) {
    return WholeOf(renderer, renderer.CreateTexture(image), border);
}

// A 12 x 12 panel: a red frame 4 pixels wide around a blue middle.
Image FramedPanel() {
    // With borders of 4 the panel cuts into nine parts of 4 x 4, of which the middle one alone is
    // blue.
    Image panel(12, 12, RED);
    for (int y = 4; y < 8; ++y) {
        for (int x = 4; x < 8; ++x) panel.Set(x, y, BLUE);
    }
    return panel;
}

class OffscreenRendererTest : public TempFolder {
protected:
    OffscreenRenderer renderer{{200, 200}};
};

TEST_F(OffscreenRendererTest, DrawsEveryKindOfImageWhereItBelongs) {
    SpriteFrame white = Whole(renderer, Image(8, 8, Color32::White()));
    SpriteFrame panel = Whole(renderer, FramedPanel(), {4, 4, 4, 4});
    DrawList list;
    // A frame without a texture is filled with the plain colour.
    AddImage(list, SpriteFrame(), {10, 10, 40, 40}, Affine2D::Identity(), RED);
    // A 40 x 10 bar turned upright around its centre, green at half strength.
    AddImage(list, white, {-20, -5, 40, 10}, Affine2D::TranslateRotateScale({150, 40}, 90, {1, 1}),
             Color32{0, 255, 0, 128});
    // The borders keep their 4 pixels, so blue starts at x = 14. Plain stretching would widen the
    // red edge to about 33 pixels and cover the probe at x = 20.
    AddSlicedImage(list, panel, {10, 80, 100, 60}, Affine2D::Identity(), Color32::White());
    // A quarter turn clockwise from the top fills the top right quarter of the box, whose centre
    // is (150, 110).
    AddFilledImage(list, white, {120, 80, 60, 60}, Affine2D::Identity(), YELLOW,
                   {FillMethod::Radial360, FillOrigin::Top, 0.25f, true});
    // The image spans x from 0 to 100, but the clip lets through 10 to 30. The probe at x = 50
    // lies in the image and outside the clip.
    list.PushClip({10, 150, 20, 20});
    AddImage(list, white, {0, 140, 100, 50}, Affine2D::Identity(), MAGENTA);
    list.PopClip();

    renderer.BeginFrame(BACKGROUND);
    renderer.Submit(list);
    Image frame = renderer.ReadPixels();
    renderer.EndFrame();
    ASSERT_EQ(frame.Width(), 200);

    struct Probe {
        const char* what;
        int x, y;
        Color32 expected;
    };
    // The turned bar covers x from 145 to 155 and y from 20 to 60. Its green has a weight of 128 /
    // 255, about 0.5, so over the background 30 * 0.5 + 255 * 0.5 gives roughly 142.
    const Probe probes[] = {
        {"red quad", 30, 30, RED},
        {"beside the red quad", 55, 30, BACKGROUND},
        {"upright bar", 150, 25, Color32{10, 142, 30, 255}},
        {"where the bar would lie unturned", 135, 40, BACKGROUND},
        {"panel frame, left", 12, 110, RED},
        {"panel frame, top", 60, 82, RED},
        {"panel middle", 60, 110, BLUE},
        {"panel middle near the frame (a stretched panel would be red)", 20, 110, BLUE},
        {"radial fill, top right quarter", 165, 95, YELLOW},
        {"radial fill, top left quarter", 135, 95, BACKGROUND},
        {"radial fill, bottom right quarter", 165, 125, BACKGROUND},
        {"inside the clip", 20, 160, MAGENTA},
        {"outside the clip", 50, 160, BACKGROUND},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(Near(frame.At(p.x, p.y), p.expected, 4)) << p.what;
    }
    EXPECT_EQ(renderer.Stats().triangles, list.TriangleCount());
    // One call a command, except the panel: each of its nine parts is copied on its own.
    EXPECT_EQ(renderer.Stats().drawCalls, list.Commands().size() - 1 + 9);
}

TEST_F(OffscreenRendererTest, AMaskTooThinForAPixelHidesEverything) {
    DrawList list;
    // Narrower than a pixel, so it covers none. If that were taken for having no clip, the red
    // image would fill the frame.
    list.PushClip({50, 50, 0.3f, 0.3f});
    AddImage(list, SpriteFrame(), {0, 0, 200, 200}, Affine2D::Identity(), RED);
    renderer.BeginFrame(BACKGROUND);
    renderer.Submit(list);
    EXPECT_TRUE(Near(renderer.ReadPixels().At(100, 100), BACKGROUND, 0));
    // The image is dropped before it is drawn, not drawn and then cut away.
    EXPECT_EQ(renderer.Stats().drawCalls, 0u);
}

TEST_F(OffscreenRendererTest, SkipsAndReportsADestroyedTextureOnce) {
    // The frame keeps its texture id after the texture is destroyed, as a draw list built too late
    // would.
    SpriteFrame gone = Whole(renderer, Image(2, 2, RED));
    renderer.DestroyTexture(gone.texture);
    DrawList list;
    AddImage(list, gone, {0, 0, 200, 200}, Affine2D::Identity(), Color32::White());
    LogRecorder log;
    for (int frame = 0; frame < 2; ++frame) {
        renderer.BeginFrame(BACKGROUND);
        renderer.Submit(list);
        EXPECT_TRUE(Near(renderer.ReadPixels().At(100, 100), BACKGROUND, 0));
        renderer.EndFrame();
    }
    // Two frames hit the same missing texture, but one line is logged, so a lasting fault does not
    // flood the log.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown texture"));
}

TEST_F(OffscreenRendererTest, ScreenshotsRoundTripThroughPng) {
    DrawList list;
    // Covers the left half only, so the file has to carry both the drawn colour and the
    // background.
    AddImage(list, SpriteFrame(), {0, 0, 100, 200}, Affine2D::Identity(),
             Color32{200, 100, 50, 255});
    renderer.BeginFrame(BACKGROUND);
    renderer.Submit(list);
    Image drawn = renderer.ReadPixels();
    // Taken while the frame is open, from the same pixels ReadPixels has just returned.
    renderer.SaveScreenshot(dir_ / "frame.png");
    renderer.EndFrame();

    Image loaded = LoadPng(dir_ / "frame.png");
    ASSERT_EQ(loaded.Width(), drawn.Width());
    ASSERT_EQ(loaded.Height(), drawn.Height());
    // Compares the raw bytes over the length of the drawn image, which is why the sizes are
    // asserted first.
    EXPECT_TRUE(
        std::equal(drawn.Data(), drawn.Data() + drawn.Pitch() * drawn.Height(), loaded.Data()));
    // No temporary file may be left beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "frame.png.tmp"));

    // The file is a texture again, for this renderer and (by its header) for the headless one.
    TextureId texture = renderer.LoadTexture(dir_ / "frame.png");
    EXPECT_EQ(renderer.SizeOf(texture), (TextureSize{200, 200}));
    HeadlessRenderer headless;
    EXPECT_EQ(headless.SizeOf(headless.LoadTexture(dir_ / "frame.png")), (TextureSize{200, 200}));
}

TEST_F(OffscreenRendererTest, RefusesFilesThatAreNotPictures) {
    EXPECT_THROW(renderer.LoadTexture(dir_ / "missing.png"), RenderError);
    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // loaded.
    std::ofstream(dir_ / "text.png") << "not a picture";
    EXPECT_THROW(renderer.LoadTexture(dir_ / "text.png"), RenderError);
    EXPECT_THROW(SavePng(Image(), dir_ / "empty.png"), RenderError);
}

// An atlas page is read this way: its size at once, its pixels when a frame first draws it.
TEST_F(OffscreenRendererTest, APictureLoadedWhenDrawnIsDecodedAtItsFirstDraw) {
    // A missing file is reported at the load, not put off until the first draw.
    EXPECT_THROW(renderer.LoadTextureWhenDrawn(std::vector{dir_ / "missing.png"}), RenderError);
    SavePng(Image(4, 2, RED), dir_ / "page.png");
    const TextureId page = renderer.LoadTextureWhenDrawn(std::vector{dir_ / "page.png"});
    // The size is known before any pixel is decoded, so layout need not wait for a draw.
    EXPECT_EQ(renderer.SizeOf(page), (TextureSize{4, 2}));
    // Changed after loading: what is drawn shows it was not decoded until now.
    SavePng(Image(4, 2, BLUE), dir_ / "page.png");
    DrawList list;
    AddImage(list, WholeOf(renderer, page), {0, 0, 200, 200}, Affine2D::Identity(),
             Color32::White());
    // The first frame decodes the blue file, which is then overwritten in yellow. The second frame
    // must still be blue.
    for (int frame = 0; frame < 2; ++frame) {
        renderer.BeginFrame(BACKGROUND);
        renderer.Submit(list);
        EXPECT_TRUE(Near(renderer.ReadPixels().At(100, 100), BLUE)) << "frame " << frame;
        renderer.EndFrame();
        // Decoded once: a later change is not seen.
        SavePng(Image(4, 2, YELLOW), dir_ / "page.png");
    }
}

TEST_F(OffscreenRendererTest, APictureThatFailsToDecodeWhenDrawnIsReportedOnceAndDrawsNothing) {
    SavePng(Image(64, 64, RED), dir_ / "broken.png");
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 keep the size readable and
    // cut off the pixels.
    std::filesystem::resize_file(dir_ / "broken.png", 40);  // the header survives
    const TextureId broken = renderer.LoadTextureWhenDrawn(std::vector{dir_ / "broken.png"});
    EXPECT_EQ(renderer.SizeOf(broken), (TextureSize{64, 64}));
    DrawList list;
    AddImage(list, WholeOf(renderer, broken), {0, 0, 200, 200}, Affine2D::Identity(),
             Color32::White());
    LogRecorder log;
    // The failure is remembered after the first frame: the second neither decodes again nor adds a
    // line to the log.
    for (int frame = 0; frame < 2; ++frame) {
        renderer.BeginFrame(BACKGROUND);
        renderer.Submit(list);
        EXPECT_TRUE(Near(renderer.ReadPixels().At(100, 100), BACKGROUND));
        renderer.EndFrame();
    }
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.png"));
}

TEST_F(OffscreenRendererTest, UpdatesATextureInPlace) {
    SpriteFrame sprite = Whole(renderer, Image(4, 4, RED));
    // The id stays the same, so sprites that already refer to it show the new picture. The new
    // image must have the texture's size.
    renderer.UpdateTexture(sprite.texture, Image(4, 4, BLUE));
    EXPECT_THROW(renderer.UpdateTexture(sprite.texture, Image(2, 2, BLUE)), RenderError);
    DrawList list;
    AddImage(list, sprite, {0, 0, 200, 200}, Affine2D::Identity(), Color32::White());
    renderer.BeginFrame(BACKGROUND);
    renderer.Submit(list);
    EXPECT_TRUE(Near(renderer.ReadPixels().At(100, 100), BLUE));
}

}  // namespace
}  // namespace Engine
