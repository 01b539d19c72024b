// A textured quad sized in pixels at 100 to the unit, following its settings every frame.
#include <gtest/gtest.h>

#include "tests/ui_framework/support/MeshStage.h"
#include "ui_framework/mesh/PotSprite.h"

namespace {

// Checks a quad that takes up its settings during a world step, so the tests change a setting,
// call Frame and only then read vertices, shader or drawn colour. Pot centres the node at (270,
// 480) on the canvas, the point the drawn corner and the pointer check are measured from.
struct Pot : UITest::MeshStage {
    Engine::Node* node = Centred("Pot", {270, 480}, {10, 10});
    UI::PotSprite* pot = node->AddComponent<UI::PotSprite>();
    void Frame() { world.Step(1.0f / 60); }
};

TEST(PotSprite, ItsSizeInPixelsSpansAHundredthInUnits) {
    Pot s;
    s.pot->SetSize({200, 100});
    s.Frame();
    const auto& v = s.pot->Vertices();
    // 200 x 100 pixels make 2 x 1 units, centred on the node: -1 to 1 across, -0.5 to 0.5 up.
    EXPECT_EQ(v[0], (Engine::Vector2{-1, -0.5f}));
    EXPECT_EQ(v[2], (Engine::Vector2{1, 0.5f}));

    s.node->SetLocalScale({100, 100, 1});  // a unit a hundred canvas pixels wide
    const Engine::DrawList& list = s.Draw();
    const Engine::Vertex& leftTop = list.Vertices()[list.Vertices().size() - 3];
    // 270 - 1 x 100 = 170 across, and 480 - 0.5 x 100 = 430, since canvas y runs down.
    EXPECT_EQ(leftTop.position, (Engine::Point{170, 430}));
}

TEST(PotSprite, ItFollowsTextureColourAndTransparencyAndPassesPointersOn) {
    Pot s;
    EXPECT_TRUE(s.pot->Shader().empty());
    s.Frame();
    EXPECT_EQ(s.pot->Shader(), UI::PotSprite::OPAQUE_SHADER);
    auto page = std::make_shared<const Engine::Texture2D>(
        Engine::Texture2D{s.renderer.CreateTexture(Engine::Image(8, 8)), {8, 8}, {}});
    s.pot->SetTexture(page);
    s.pot->SetColor({1, 0, 0, 0.5f});
    s.Frame();
    Engine::Vertex drawn = s.Draw().Vertices().back();
    EXPECT_EQ(s.Draw().Commands().back().texture, page->id);
    EXPECT_EQ(drawn.color, (Engine::Color32{255, 0, 0, 255}));  // opaque: full alpha

    s.pot->SetTransparent(true);
    s.Frame();
    drawn = s.Draw().Vertices().back();
    EXPECT_EQ(s.pot->Shader(), UI::PotSprite::TRANSPARENT_SHADER);
    // Half of 255 is 127.5, rounded up to 128.
    EXPECT_EQ(drawn.color, (Engine::Color32{255, 0, 0, 128}));
    EXPECT_EQ(s.HitAt({270, 480}), s.below);
}

}  // namespace
