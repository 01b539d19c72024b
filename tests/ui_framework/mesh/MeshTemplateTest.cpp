// The shaped images and masks as a template places them: their own fields and their base
// graphic's reach the components.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/UiTypes.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "ui_framework/mesh/CircleImage.h"
#include "ui_framework/mesh/ClipImageByMoveVert.h"
#include "ui_framework/mesh/DarkHole.h"
#include "ui_framework/mesh/MeshTypes.h"
#include "ui_framework/mesh/PotSprite.h"
#include "ui_framework/mesh/QuadMask.h"
#include "ui_framework/mesh/RawImagePot.h"

namespace {

// Writes this JSON to a scratch content folder, loads it, instantiates it and reads the fields
// back from the components. Each child node carries one component type under test, so a value that
// fails to arrive points at one type. The JSON names its components by string, so the types are
// registered before it is turned into nodes. Two children refer to the root's canvas by its id,
// and those references must come back as that very component.
constexpr const char* SPOTLIGHT = R"({
  "name": "Spotlight",
  "components": [{"type": "RectTransform"}, {"type": "Canvas", "id": "screen"}],
  "children": [
    {"name": "Timer", "components": [{"type": "RectTransform"},
        {"type": "CircleImage", "fields": {"fill": false, "thickness": 8, "segements": 36,
                                           "fillPercent": 0.75, "color": [1, 0, 0, 1]}}]},
    {"name": "Ribbon", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "ClipImageByMoveVert", "fields": {"LT": [12, 0], "RB": [-6, 2]}}]},
    {"name": "Pot", "components": [{"type": "RectTransform"},
        {"type": "PotSprite", "fields": {"Size": [200, 100], "Transparent": true}}]},
    {"name": "Mask", "components": [{"type": "RectTransform"},
        {"type": "QuadMask", "fields": {"Camera": {"ref": "screen"}, "UseCameraZ": false}}]},
    {"name": "Hole", "components": [{"type": "RectTransform"},
        {"type": "DarkHole", "fields": {"cam": {"ref": "screen"}, "Alpha": 0.7}}]},
    {"name": "Advert", "components": [{"type": "RectTransform"},
        {"type": "RawImagePot", "fields": {"OriginSize": [320, 180]}}]}
  ]
})";

TEST(MeshTemplate, EveryFieldATemplateSetsReachesItsComponent) {
    Engine::RegisterUiTypes();
    UI::RegisterMeshTypes();
    TestSupport::ScopedContentFolder content;
    // The shared store outlives a single test; clearing it first keeps an earlier load from
    // answering for the file written next.
    Engine::Resources::Shared().Clear();
    content.Write("UI/Spotlight.json", SPOTLIGHT);
    Engine::World world;
    // The path leaves out the .json ending the file was written with.
    const auto prefab = Engine::Resources::Shared().Load<Engine::Template>("UI/Spotlight");
    ASSERT_NE(prefab, nullptr);
    Engine::Node* root = Engine::Instantiate(*prefab);
    auto* screen = root->GetComponent<Engine::Canvas>();

    auto* timer = root->Find("Timer")->GetComponent<UI::CircleImage>();
    EXPECT_FALSE(timer->fill);
    EXPECT_EQ(timer->thickness, 8);
    EXPECT_EQ(timer->segements, 36);
    EXPECT_EQ(timer->fillPercent, 0.75f);
    EXPECT_EQ(timer->GetColor(), (Engine::Color{1, 0, 0, 1}));
    auto* ribbon = root->Find("Ribbon")->GetComponent<UI::ClipImageByMoveVert>();
    EXPECT_EQ(ribbon->LT, (Engine::Vector2{12, 0}));
    EXPECT_EQ(ribbon->RB, (Engine::Vector2{-6, 2}));
    auto* pot = root->Find("Pot")->GetComponent<UI::PotSprite>();
    EXPECT_EQ(pot->Size(), (Engine::Vector2{200, 100}));
    EXPECT_TRUE(pot->Transparent());
    auto* mask = root->Find("Mask")->GetComponent<UI::QuadMask>();
    EXPECT_EQ(mask->Camera.Get(), screen);
    EXPECT_FALSE(mask->UseCameraZ);
    auto* hole = root->Find("Hole")->GetComponent<UI::DarkHole>();
    EXPECT_EQ(hole->cam.Get(), screen);
    // 0.7 has no exact binary form, so this holds only if the parsed number becomes the same float
    // as the literal; the 0.75 above is exact.
    EXPECT_EQ(hole->Alpha, 0.7f);
    auto* advert = root->Find("Advert")->GetComponent<UI::RawImagePot>();
    // OriginSize is checked through its effect: the template gives this node no sizeDelta, so 320
    // x 180 in the rectangle can only come from the field.
    advert->SetOriginSize();
    EXPECT_EQ(advert->GetRectTransform()->SizeDelta(), (Engine::Vector2{320, 180}));
}

}  // namespace
