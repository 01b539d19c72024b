// Skewing a simple image by moving its corners; other images are refused.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/ui_framework/support/MeshStage.h"
#include "ui_framework/mesh/ClipImageByMoveVert.h"

namespace {

using Engine::Point;

// Draws one image through a corner-moving component and checks the positions that reach the draw
// list. Skewed puts a 100 x 50 image at (100, 100) and the component on the same node; Drawn
// rebuilds the draw list and returns its last two triangles, which Has searches for a corner
// within a small tolerance. One test gives each corner its own offset, the other makes the image
// sliced and expects an unchanged mesh and a logged error.
struct Skewed : UITest::MeshStage {
    Engine::UiImage* image = Picture(canvas, "Ribbon", {100, 100, 100, 50});
    UI::ClipImageByMoveVert* clip = image->GetNode()->AddComponent<UI::ClipImageByMoveVert>();

    // The image's triangles as drawn, in canvas pixels.
    std::vector<Point> Drawn() {
        const Engine::DrawList& list = Draw();
        std::vector<Point> corners;
        const Engine::DrawCommand& command = list.Commands().back();
        for (std::uint32_t i = 0; i < command.indexCount; ++i) {
            // Indices count from the command's own first vertex, so vertexOffset is needed to
            // reach the shared vertex array.
            const std::uint32_t index = list.Indices()[command.indexOffset + i];
            corners.push_back(list.Vertices()[command.vertexOffset + index].position);
        }
        // The picture below shares the command: keep the ribbon's triangles.
        return {corners.end() - 6, corners.end()};
    }
};

bool Has(const std::vector<Point>& corners, Point p) {
    for (const Point& c : corners)
        if (std::abs(c.x - p.x) < 1e-3f && std::abs(c.y - p.y) < 1e-3f) return true;
    return false;
}

TEST(ClipImageByMoveVert, EachCornerMovesByItsOwnOffset) {
    Skewed s;
    s.clip->LT = {10, 0};
    s.clip->RT = {0, 5};
    s.clip->RB = {-20, 0};
    s.clip->LB = {0, -4};
    const std::vector<Point> corners = s.Drawn();
    // Local units run up, canvas pixels down.
    EXPECT_TRUE(Has(corners, {110, 100}));  // left-top
    // The corner starts at (200, 100); 5 up takes y to 100 - 5 = 95.
    EXPECT_TRUE(Has(corners, {200, 95}));   // right-top
    EXPECT_TRUE(Has(corners, {180, 150}));  // right-bottom
    EXPECT_TRUE(Has(corners, {100, 154}));  // left-bottom
    EXPECT_FALSE(Has(corners, {100, 100}));
}

TEST(ClipImageByMoveVert, ASlicedImageIsRefusedAndLeftAsItIs) {
    Skewed s;
    Engine::SpriteFrame framed{
        s.renderer.CreateTexture(Engine::Image(16, 16)), {0, 0, 1, 1}, 16, 16, {4, 4, 4, 4}};
    auto page =
        std::make_shared<const Engine::Texture2D>(Engine::Texture2D{framed.texture, {16, 16}, {}});
    s.image->SetSprite(std::make_shared<const Engine::Sprite>(
        Engine::MakeSprite("panel", page, {0, 0, 16, 16}, {4, 4, 4, 4}, {0.5f, 0.5f})));
    s.image->SetType(Engine::ImageType::Sliced);
    const std::size_t unchanged = s.Draw().TriangleCount();

    s.clip->LT = {10, 0};
    Engine::LogRecorder log;
    EXPECT_EQ(s.Draw().TriangleCount(), unchanged);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "这个组件只能用在simple的image上"));
    const Engine::DrawList& list = s.ui.List();
    // The image's plain right-bottom corner: 100 + 100 across, 100 + 50 down.
    EXPECT_EQ(list.Vertices().back().position, (Point{200, 150}));
}

}  // namespace
