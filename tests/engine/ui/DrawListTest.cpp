// What the UI renderer puts in the draw list: where graphics land, in which order, faded by their
// canvas groups and clipped by their masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/support/BoxText.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::BoxText;
using EngineTest::UiStage;

// A stage with its own renderer and text backend. Both are declared before `ui`, which is
// constructed with references to them, and so are destroyed after it.
struct Drawing : UiStage {
    HeadlessRenderer renderer;
    BoxText text;
    UiRenderer ui{renderer, &text};
    Node* canvas = RootCanvas("Canvas")->GetNode();

    const DrawList& Draw() { return ui.Build(world); }

    // A sprite on a texture of its own, so a command tells which graphic it came from.
    std::shared_ptr<const Sprite> SpriteOf(const char* name, int width = 64, int height = 64) {
        // Commands on the same texture can be merged, as with untextured pictures. A separate
        // texture for each sprite keeps the graphics in commands of their own.
        const TextureId texture = renderer.CreateTexture(Image(width, height, Color32::White()));
        return WholeSprite(name, texture, {width, height});
    }
};

// The canvas rectangle that the vertices of one command cover.
FloatRect Bounds(const DrawList& list, const DrawCommand& command) {
    // The box starts inside out, with the near edges at the largest float and the far edges at its
    // negative, so the first point sets all four. The command must have at least one index, or the
    // result means nothing.
    float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
    // Goes through the indices and not the vertices, so a vertex that no triangle uses doesn't
    // widen the box. Indices count from the command's own vertex offset.
    for (std::uint32_t i = 0; i < command.indexCount; ++i) {
        const Point p =
            list.Vertices()[command.vertexOffset + list.Indices()[command.indexOffset + i]]
                .position;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

void ExpectRect(const FloatRect& got, const FloatRect& want) {
    // The tolerance of a thousandth of a pixel takes up the rounding from scaling and from fills
    // cut at an angle.
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.width, want.width, 1e-3);
    EXPECT_NEAR(got.height, want.height, 1e-3);
}

std::uint8_t AlphaOf(const DrawList& list, const DrawCommand& command) {
    // Looks at the first vertex alone, which is enough for graphics with one alpha throughout.
    return list.Vertices()[command.vertexOffset].color.a;
}

TEST(UiDrawList, GraphicsLandOnTheirRectsInCanvasPixels) {
    Drawing d;
    d.Picture(d.canvas, "Panel", {100, 200, 300, 150})->SetSprite(d.SpriteOf("panel"));
    const DrawList& list = d.Draw();
    ASSERT_EQ(list.Commands().size(), 1u);
    ExpectRect(Bounds(list, list.Commands()[0]), {100, 200, 300, 150});
    // Texture rows run top to bottom, as on screen.
    const Vertex& first = list.Vertices()[0];
    // The quad begins at its top-left corner, and that corner has to carry the uv (0, 0), or the
    // picture would appear upside down.
    EXPECT_EQ(first.position, (Point{100, 200}));
    EXPECT_EQ(first.uv, (Point{0, 0}));
}

TEST(UiDrawList, TheScalerFitsTheReferenceResolutionToTheSurface) {
    Drawing d;
    auto* scaler = d.canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    d.Picture(d.canvas, "Panel", {100, 200, 300, 150});
    const DrawList& list = d.Draw();
    // The surface is 540 wide against a reference of 1080, a scale of 0.5, so each number of the
    // panel's rect is halved in the draw list.
    ExpectRect(Bounds(list, list.Commands()[0]), {50, 100, 150, 75});
    // The canvas itself is measured in reference units: 540 / 0.5 = 1080.
    EXPECT_FLOAT_EQ(d.canvas->GetRectTransform()->Size().x, 1080);
}

TEST(UiDrawList, ExpandKeepsTheWholeReferenceInViewOnEveryShape) {
    struct Case {
        TextureSize surface;
        float scale;
        Vector2 canvas;
    };
    Drawing d;
    auto* scaler = d.canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // Set to a value that would matter when matching width or height. In Expand mode the expected
    // scales don't depend on it.
    scaler->SetMatchWidthOrHeight(0.5f);
    scaler->SetMatchMode(ScreenMatchMode::Expand);
    // Expand takes the smaller of the two ratios. For 960x540 these are 960 / 1080 = 0.889 and 540
    // / 1920 = 0.28125, so the height decides and the canvas becomes 960 / 0.28125 = 3413.33 wide.
    // For 1080x2400 they are 1 and 1.25, so the width decides and the canvas grows in height.
    for (const Case& c :
         {Case{{540, 960}, 0.5f, {1080, 1920}}, Case{{960, 540}, 0.28125f, {3413.33f, 1920}},
          Case{{1080, 2400}, 1, {1080, 2400}}}) {
        const float scale = scaler->ScaleFor(c.surface);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.surface.width << "x" << c.surface.height;
        EXPECT_NEAR(c.surface.width / scale, c.canvas.x, 0.01f);
        EXPECT_NEAR(c.surface.height / scale, c.canvas.y, 0.01f);
    }
}

TEST(UiDrawList, CanvasesDrawBySortOrderAndChildrenAfterParents) {
    Drawing d;
    Node* top = d.RootCanvas("Top", 5)->GetNode();
    auto topSprite = d.SpriteOf("top"), backSprite = d.SpriteOf("back"),
         badgeSprite = d.SpriteOf("badge");
    // Added before the pictures of the back canvas but expected last, so the order in which
    // graphics were added doesn't decide between canvases.
    d.Picture(top, "OnTop", {0, 0, 10, 10})->SetSprite(topSprite);
    UiImage* back = d.Picture(d.canvas, "Back", {0, 0, 10, 10});
    back->SetSprite(backSprite);
    d.Picture(back->GetNode(), "Badge", {0, 0, 5, 5})->SetSprite(badgeSprite);

    std::vector<TextureId> order;
    // The texture identifies the graphic, so the list of textures is the drawing order: parent,
    // its child, then the canvas with the higher sort order.
    for (const DrawCommand& command : d.Draw().Commands()) order.push_back(command.texture);
    EXPECT_EQ(order, (std::vector<TextureId>{backSprite->frame.texture, badgeSprite->frame.texture,
                                             topSprite->frame.texture}));
}

TEST(UiDrawList, CanvasGroupAlphaMultipliesDownTheTree) {
    Drawing d;
    Node* outer = UiStage::Panel(d.canvas, "Outer", {0, 0, 540, 960});
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Node* inner = UiStage::Panel(outer, "Inner", {0, 0, 540, 960});
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    UiImage* faint = d.Picture(inner, "Faint", {0, 0, 10, 10});
    faint->SetSprite(d.SpriteOf("faint"));
    // The graphic's own alpha is a third factor besides the two groups.
    faint->SetColor({1, 1, 1, 0.8f});
    d.Picture(outer, "Half", {0, 0, 10, 10})->SetSprite(d.SpriteOf("half"));
    d.Picture(d.canvas, "Solid", {0, 0, 10, 10})->SetSprite(d.SpriteOf("solid"));
    auto* hidden = UiStage::Panel(d.canvas, "Hidden", {0, 0, 540, 960});
    // A group at zero must yield no command at all, not a transparent one, so the count below
    // stays at 3.
    hidden->AddComponent<CanvasGroup>()->SetAlpha(0);
    d.Picture(hidden, "Invisible", {0, 0, 10, 10});

    const DrawList& list = d.Draw();
    ASSERT_EQ(list.Commands().size(), 3u);              // nothing of the invisible group
    EXPECT_EQ(AlphaOf(list, list.Commands()[0]), 51);   // 0.8 * 0.5 * 0.5
    EXPECT_EQ(AlphaOf(list, list.Commands()[1]), 128);  // 0.5
    EXPECT_EQ(AlphaOf(list, list.Commands()[2]), 255);
}

TEST(UiDrawList, MasksClipWhatIsBelowThemAndNestedMasksClipToTheirOverlap) {
    Drawing d;
    Node* viewport = UiStage::Panel(d.canvas, "Viewport", {20, 30, 200, 100});
    ExpectRect(viewport->AddComponent<RectMask2D>()->CanvasRect(), {20, 30, 200, 100});
    d.Picture(viewport, "Row", {0, 0, 400, 40})->SetSprite(d.SpriteOf("row"));
    // The position is relative to the viewport: 20 + 100 = 120 on the canvas. This panel reaches
    // from 120 to 420, well past the viewport's right edge at 220.
    Node* inner = UiStage::Panel(viewport, "Inner", {100, 0, 300, 50});
    inner->AddComponent<RectMask2D>();
    d.Picture(inner, "Cell", {0, 0, 50, 50})->SetSprite(d.SpriteOf("cell"));
    d.Picture(d.canvas, "After", {0, 500, 10, 10})->SetSprite(d.SpriteOf("after"));

    const auto& commands = d.Draw().Commands();
    ASSERT_EQ(commands.size(), 3u);
    ASSERT_TRUE(commands[0].clip);
    ExpectRect(*commands[0].clip, {20, 30, 200, 100});
    ASSERT_TRUE(commands[1].clip);
    // The overlap runs from 120 to 220 across and from 30 to 80 down, which is 100 by 50. The
    // inner mask's full width of 300 must not appear.
    ExpectRect(*commands[1].clip, {120, 30, 100, 50});
    // This picture is a sibling of the viewport, so the clip has to end with the mask's subtree
    // and not leak into what is drawn next.
    EXPECT_FALSE(commands[2].clip);
    EXPECT_EQ(d.ui.GraphicsDrawn(), 3u);
}

struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    FloatRect expected;  // the filled part of the image at (100, 200, 200, 100)
};

// The image spans x 100 to 300 and y 200 to 300. A quarter from the right is 50 wide and starts at
// 300 - 50 = 250. A clockwise quarter from the top is the upper-right quadrant, and a clockwise
// half from the bottom is the left half. Just the bounding box is compared, not the outline of the
// fill.
const FillCase FILLS[] = {
    {"a quarter from the left",
     FillMethod::Horizontal,
     FillOrigin::Left,
     0.25f,
     {100, 200, 50, 100}},
    {"a quarter from the right",
     FillMethod::Horizontal,
     FillOrigin::Right,
     0.25f,
     {250, 200, 50, 100}},
    {"half from the bottom", FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {100, 250, 200, 50}},
    {"half from the top", FillMethod::Vertical, FillOrigin::Top, 0.5f, {100, 200, 200, 50}},
    {"a clockwise quarter from the top",
     FillMethod::Radial360,
     FillOrigin::Top,
     0.25f,
     {200, 200, 100, 50}},
    {"a clockwise half from the bottom",
     FillMethod::Radial360,
     FillOrigin::Bottom,
     0.5f,
     {100, 200, 100, 100}},
    {"everything", FillMethod::Radial360, FillOrigin::Top, 1.0f, {100, 200, 200, 100}},
};

TEST(UiDrawList, FilledImagesDrawOnlyTheirFilledPart) {
    for (const FillCase& fill : FILLS) {
        SCOPED_TRACE(fill.name);
        // A new stage for each row, so that no sprite or bar of the previous one ends up in the
        // command count.
        Drawing d;
        UiImage* bar = d.Picture(d.canvas, "Bar", {100, 200, 200, 100});
        bar->SetSprite(d.SpriteOf("bar"));
        bar->SetType(ImageType::Filled);
        bar->SetFillMethod(fill.method);
        bar->SetFillOrigin(fill.origin);
        bar->SetFillAmount(fill.amount);
        const DrawList& list = d.Draw();
        ASSERT_EQ(list.Commands().size(), 1u);
        ExpectRect(Bounds(list, list.Commands()[0]), fill.expected);
    }
}

TEST(UiDrawList, AnEmptyFillDrawsNothing) {
    Drawing d;
    UiImage* bar = d.Picture(d.canvas, "Bar", {100, 200, 200, 100});
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(-1);
    // Amounts below zero are held at 0 by the setter, so the getter already shows the corrected
    // value before anything is drawn.
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0);
    EXPECT_TRUE(d.Draw().Commands().empty());
}

TEST(UiDrawList, NativeSizeAndPreservedAspectFollowTheSprite) {
    Drawing d;
    UiImage* icon = d.Picture(d.canvas, "Icon", {10, 10, 100, 100});
    icon->SetSprite(d.SpriteOf("wide", 80, 40));
    icon->SetPreserveAspect(true);
    // Builds anew on each call, so it shows the effect of the setters called since the last one.
    auto drawn = [&] {
        const DrawList& list = d.Draw();
        return Bounds(list, list.Commands().at(0));
    };
    // Keeps the 2:1 shape, placed by the top-left pivot.
    ExpectRect(drawn(), {10, 10, 100, 50});
    // Sets the rect to the sprite's 80 by 40. That already has the shape of the sprite, so the
    // preserved aspect takes nothing more away.
    icon->SetNativeSize();
    ExpectRect(drawn(), {10, 10, 80, 40});
}

TEST(UiDrawList, TheGreyLookDrawsAGreyCopyOfThePageMadeOnce) {
    Drawing d;
    int reads = 0;
    // Stands in for reading a page back, and counts the calls, which shows how often a copy is
    // made.
    d.ui.SetPageReader([&](const Texture2D& page) {
        ++reads;
        return Image(page.size.width, page.size.height, Color32{255, 0, 0, 255});
    });
    auto coin = d.SpriteOf("coin", 8, 8);
    UiImage* first = d.Picture(d.canvas, "First", {0, 0, 8, 8});
    UiImage* second = d.Picture(d.canvas, "Second", {0, 0, 8, 8});
    for (UiImage* icon : {first, second}) {
        icon->SetSprite(coin);
        icon->SetColor({1, 0, 0, 1});
        icon->SetGrey(true);
    }
    // Built twice, so that the count of one read covers both a second icon and a second frame.
    d.Draw();
    const DrawList& list = d.Draw();
    ASSERT_EQ(list.Commands().size(), 1u);  // both from the one copy
    EXPECT_NE(list.Commands()[0].texture, coin->frame.texture);
    EXPECT_EQ(reads, 1);
    const Color32 c = list.Vertices()[0].color;
    // Red carries a weight of 0.299 in the usual brightness formula, and 0.299 * 255 is about 76.
    // The tint is turned grey as well as the page, otherwise the grey copy would be drawn in red.
    EXPECT_EQ(c, (Color32{76, 76, 76, 255}));  // the brightness of pure red

    first->SetGrey(false);
    // The switch belongs to the image, not the sprite: the first icon returns to the original
    // texture while the second is still grey.
    EXPECT_EQ(d.Draw().Commands()[0].texture, coin->frame.texture);
}

TEST(UiDrawList, APageThatCannotBeReadKeepsItsTextureUnderTheGreyTint) {
    for (bool withReader : {false, true}) {
        SCOPED_TRACE(withReader ? "the reader fails" : "no reader");
        Drawing d;
        LogRecorder log;
        if (withReader)
            d.ui.SetPageReader([](const Texture2D&) -> Image { throw std::runtime_error("gone"); });
        auto coin = d.SpriteOf("coin", 8, 8);
        UiImage* icon = d.Picture(d.canvas, "Icon", {0, 0, 8, 8});
        icon->SetSprite(coin);
        icon->SetColor({1, 0, 0, 1});
        icon->SetGrey(true);
        // The extra build matters for the failing reader: the log must hold one line after two
        // frames, so a failure is remembered. Having no reader at all is a normal set-up and logs
        // nothing.
        d.Draw();
        const DrawList& list = d.Draw();
        EXPECT_EQ(list.Commands()[0].texture, coin->frame.texture);
        EXPECT_EQ(list.Vertices()[0].color, (Color32{76, 76, 76, 255}));
        EXPECT_EQ(log.Lines().size(), withReader ? 1u : 0u);
    }
}

TEST(UiDrawList, RawImagePixelsBecomeATextureThatLivesAsLongAsTheImage) {
    Drawing d;
    // Counts are compared with this baseline, so textures the renderer may already hold don't
    // matter.
    const std::size_t before = d.renderer.LiveTextures();
    auto* qr = UiStage::Panel(d.canvas, "QR", {0, 0, 50, 50})->AddComponent<RawImage>();
    qr->SetPixels(Image(21, 21, Color32::Black()));
    const TextureId first = d.Draw().Commands().at(0).texture;
    EXPECT_EQ(d.renderer.LiveTextures(), before + 1);
    EXPECT_EQ(d.Draw().Commands().at(0).texture, first);  // the same picture is not uploaded again
    qr->SetPixels(Image(21, 21, Color32::White()));
    EXPECT_EQ(d.Draw().Commands().at(0).texture, first);  // same size: refreshed in place
    // A new size can't be written into the old texture. The count of live textures must still be
    // one above the baseline, so the old one has to be released when it is replaced.
    qr->SetPixels(Image(25, 25, Color32::White()));
    d.Draw();
    EXPECT_EQ(d.renderer.LiveTextures(), before + 1);
    qr->SetNativeSize();
    EXPECT_EQ(qr->GetRectTransform()->Size(), (Vector2{25, 25}));

    Engine::Destroy(qr->GetNode());
    // The count is checked after a world step and one more build, so the texture need not vanish
    // at the moment Destroy is called.
    d.world.Step(0.016f);
    d.Draw();
    EXPECT_EQ(d.renderer.LiveTextures(), before);
}

// Labels are laid out by the render layer; BoxText glyphs are 10 wide and 20 tall at size 20.
struct TextCase {
    const char* name;
    TextAnchor alignment;
    HorizontalWrapMode wrap;
    const char* text;
    FloatRect expected;  // the label in the rect (100, 100, 200, 100)
};

// Four letters are 40 wide and 20 tall, so centred they start at 100 + (200 - 40) / 2 = 180 and
// 100 + (100 - 20) / 2 = 140. With wrapping on, the label takes the rect's full 200. Seven lines
// need 140 of height, and the five that fit in 100 are kept. Twenty-five letters are 250 wide and
// stick out by 25 on both sides, hence 75.
const TextCase TEXTS[] = {
    {"upper left, wrapped to the rect's width",
     TextAnchor::UpperLeft,
     HorizontalWrapMode::Wrap,
     "abcd",
     {100, 100, 200, 20}},
    {"middle centre, not wrapped",
     TextAnchor::MiddleCenter,
     HorizontalWrapMode::Overflow,
     "abcd",
     {180, 140, 40, 20}},
    {"lower right, not wrapped",
     TextAnchor::LowerRight,
     HorizontalWrapMode::Overflow,
     "abcd",
     {260, 180, 40, 20}},
    {"two lines in the middle",
     TextAnchor::MiddleLeft,
     HorizontalWrapMode::Overflow,
     "ab\ncd",
     {100, 130, 20, 40}},
    {"lines beyond the rect's height are dropped",
     TextAnchor::UpperLeft,
     HorizontalWrapMode::Overflow,
     "1\n2\n3\n4\n5\n6\n7",
     {100, 100, 10, 100}},
    {"an overflowing label keeps its width",
     TextAnchor::UpperCenter,
     HorizontalWrapMode::Overflow,
     "abcdefghijklmnopqrstuvwxy",
     {75, 100, 250, 20}},
};

TEST(UiDrawList, TextsArePlacedInTheirRectByAlignment) {
    for (const TextCase& c : TEXTS) {
        SCOPED_TRACE(c.name);
        Drawing d;
        auto* label = UiStage::Panel(d.canvas, "Label", {100, 100, 200, 100})->AddComponent<Text>();
        // The size at which the expected glyph measurements hold.
        label->SetFontSize(20);
        label->SetText(c.text);
        label->SetAlignment(c.alignment);
        label->SetHorizontalOverflow(c.wrap);
        const DrawList& list = d.Draw();
        ASSERT_EQ(list.Commands().size(), 1u);
        ExpectRect(Bounds(list, list.Commands()[0]), c.expected);
    }
}

TEST(UiDrawList, AFadingLabelIsNotRasterisedAgain) {
    Drawing d;
    auto* label = UiStage::Panel(d.canvas, "Label", {0, 0, 200, 50})->AddComponent<Text>();
    label->SetText("Level 12");
    d.Draw();
    label->SetAlpha(0.5f);
    const DrawList& list = d.Draw();
    // Alpha is applied to the vertices, so the glyph image from the first build can be used again
    // and a fade costs no new text layout per frame.
    EXPECT_EQ(d.text.rasterised, 1);
    EXPECT_EQ(AlphaOf(list, list.Commands()[0]), 128);
    // Alpha stays at 0.5 and the colour alone changes. That does need a new image, so the count
    // goes up to 2.
    label->SetColor({1, 0, 0, 0.5f});
    d.Draw();
    EXPECT_EQ(d.text.rasterised, 2);
}

TEST(UiDrawList, WithoutATextBackendLabelsDrawNothingAndTheRestDraws) {
    UiStage stage;
    HeadlessRenderer renderer;
    UiRenderer ui(renderer, nullptr);
    Node* canvas = stage.RootCanvas("Canvas")->GetNode();
    UiStage::Panel(canvas, "Label", {0, 0, 100, 20})->AddComponent<Text>()->SetText("Play");
    UiStage::Picture(canvas, "Panel", {0, 0, 100, 20});
    // The one command belongs to the panel. The label is passed over without stopping the build.
    EXPECT_EQ(ui.Build(stage.world).Commands().size(), 1u);
}

}  // namespace
