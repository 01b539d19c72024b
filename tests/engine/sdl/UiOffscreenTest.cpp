// A UI frame drawn through the SDL backend: the pixels show what the canvases hold, where they
// hold it, faded and clipped, with real fonts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TempFolder.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/support/UiStage.h"

namespace Engine {
namespace {

constexpr Color32 BACKGROUND{0, 0, 0, 255};

// The rectangle is relative to the parent: "Blue" at 0, 0 inside a viewport at 100, 10 is looked
// for at 120, 30 in the frame.
UiImage* Colour(Node* parent, const char* name, FloatRect pixels, Color color) {
    UiImage* image = EngineTest::UiStage::Picture(parent, name, pixels);
    image->SetColor(color);
    return image;
}

// Alpha is not compared, only the three colour channels. The tolerance covers rounding in blends:
// half of 255 is 127.5, so a correct backend may give 127 or 128.
bool Near(Color32 got, Color32 want, int tolerance = 3) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

TEST(UiOffscreen, TheFrameShowsWhatTheCanvasesHold) {
    EngineTest::UiStage stage;
    OffscreenRenderer renderer({200, 200});
    SdlText text(FindFonts());
    UiRenderer ui(renderer, &text);

    Node* canvas = stage.RootCanvas("Canvas")->GetNode();
    Colour(canvas, "Red", {10, 10, 40, 40}, {1, 0, 0, 1});
    Node* viewport = EngineTest::UiStage::Panel(canvas, "Viewport", {100, 10, 50, 50});
    viewport->AddComponent<RectMask2D>();
    Colour(viewport, "Blue", {0, 0, 90, 90}, {0, 0, 1, 1});
    Node* faded = EngineTest::UiStage::Panel(canvas, "Faded", {10, 100, 40, 40});
    // The fade is set on the parent and the white image keeps its own alpha of 1, so the grey of
    // 128 checked below can only come from the group's alpha reaching its children.
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Colour(faded, "White", {0, 0, 40, 40}, {1, 1, 1, 1});
    auto* label =
        EngineTest::UiStage::Panel(canvas, "Label", {60, 150, 140, 40})->AddComponent<Text>();
    // The label mixes Latin letters with a Chinese character, so the text has to find glyphs for
    // both in the fonts of the machine.
    label->SetText("OK 好");
    label->SetFontSize(30);
    label->SetColor({0, 1, 0, 1});

    // The pixels are read after Submit and before EndFrame, while the frame is still open.
    renderer.BeginFrame(BACKGROUND);
    renderer.Submit(ui.Build(stage.world));
    const Image frame = renderer.ReadPixels();
    renderer.EndFrame();

    EXPECT_TRUE(Near(frame.At(30, 30), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(frame.At(60, 30), BACKGROUND));
    EXPECT_TRUE(Near(frame.At(120, 30), {0, 0, 255, 255}));
    // The blue image reaches further, but the mask ends at 150 and 60.
    EXPECT_TRUE(Near(frame.At(160, 30), BACKGROUND));
    // The point above lies past the mask's right edge and this one past its bottom edge; without
    // the mask both would be blue, as the image would reach 190 and 100.
    EXPECT_TRUE(Near(frame.At(120, 70), BACKGROUND));
    EXPECT_TRUE(Near(frame.At(30, 120), {128, 128, 128, 255}));
    // Glyph shapes depend on the fonts found, so green pixels are counted inside the label's
    // rectangle instead of checking single points. Fifty of its 5600 pixels is a low bar that a
    // thin font also passes.
    int green = 0;
    for (int y = 150; y < 190; ++y)
        for (int x = 60; x < 200; ++x)
            if (frame.At(x, y).g > 128 && frame.At(x, y).r < 64) ++green;
    EXPECT_GT(green, 50);
}

// TEST_F takes the suite's name from the fixture class, and TempFolder builds its folder name from
// suite and test, so this subclass gives the test a folder of its own.
class UiGreyLook : public TempFolder {};

TEST_F(UiGreyLook, AGreyedImageDrawsItsPageInGreys) {
    EngineTest::UiStage stage;
    OffscreenRenderer renderer({100, 100});
    UiRenderer ui(renderer, nullptr);
    // The reader goes back to the PNG on disk for a page's pixels, so the picture has to be saved
    // before the frame is built.
    ui.SetPageReader([](const Texture2D& page) { return LoadPngStripes(page.stripes); });
    const std::filesystem::path file = dir_ / "Icon.png";
    // Left half red, right half blue. Stretched from 10 to 100 pixels, x = 20 falls in column 2
    // (red) and x = 80 in column 8 (blue).
    Image picture(10, 10, {255, 0, 0, 255});
    for (int x = 5; x < 10; ++x)
        for (int y = 0; y < 10; ++y) picture.Set(x, y, {0, 0, 255, 255});
    SavePng(picture, file);
    const TextureId page = renderer.LoadTexture(file);

    Node* canvas = stage.RootCanvas("Canvas")->GetNode();
    UiImage* icon = EngineTest::UiStage::Picture(canvas, "Icon", {0, 0, 100, 100});
    icon->SetSprite(EngineTest::UiStage::WholeSprite("Icon", page, {10, 10}, file));
    icon->SetGrey(true);

    renderer.BeginFrame(BACKGROUND);
    renderer.Submit(ui.Build(stage.world));
    const Image frame = renderer.ReadPixels();
    renderer.EndFrame();
    // The greys are weighted by channel: 0.299 * 255 is about 76 for red and 0.114 * 255 about 29
    // for blue. A plain average would give 85 for both.
    EXPECT_TRUE(Near(frame.At(20, 50), {76, 76, 76, 255}));  // red's brightness
    EXPECT_TRUE(Near(frame.At(80, 50), {29, 29, 29, 255}));  // blue's
}

}  // namespace
}  // namespace Engine
