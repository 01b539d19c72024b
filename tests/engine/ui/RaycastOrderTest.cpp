// Which graphic a pointer hits across canvases, masks and groups: the topmost hit wins and blocks
// everything below it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SortingLayers.h"
#include "tests/engine/support/CaseNames.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;

// The middle of both pictures in Scene, which cover 50 to 150 on each axis.
constexpr Point PROBE{100, 100};

// Two root canvases, each with a picture under the probe: "Low" (order 0) and "High" (order 10).
// A case changes the scene and names the node the probe must hit ("" for nothing).
struct Scene : UiStage {
    Canvas* low = RootCanvas("LowCanvas", 0);
    Canvas* high = RootCanvas("HighCanvas", 10);
    UiImage* lowPicture = Picture(low->GetNode(), "Low", {50, 50, 100, 100});
    UiImage* highPicture = Picture(high->GetNode(), "High", {50, 50, 100, 100});
};

// One change to a fresh Scene and the name of the node that must then be hit.
struct RaycastCase {
    const char* name;
    std::function<void(Scene&)> change;
    const char* expected;
};

const RaycastCase CASES[] = {
    {"the canvas with the higher sort order is on top", [](Scene&) {}, "High"},
    {"a lower sort order draws below", [](Scene& s) { s.high->SetSortingOrder(-5); }, "Low"},
    {"a later sorting layer beats any sort order",
     [](Scene& s) {
         // "Top" comes after "Default" in the list, so Low at order 0 rises above High at order
         // 10.
         SortingLayers::Set({"Default", "Top"});
         s.low->SetSortingLayerName("Top");
     },
     "Low"},
    {"with equal orders the later canvas in the hierarchy is on top",
     [](Scene& s) { s.high->SetSortingOrder(0); }, "High"},
    {"a modal backdrop without handlers still blocks what lies below",
     [](Scene& s) {
         Canvas* modal = s.RootCanvas("Modal", 20);
         // The backdrop covers the probe at order 20, above both other canvases. It gets no
         // component that reacts to a pointer, so being a graphic is enough to block.
         UiStage::Picture(modal->GetNode(), "Backdrop", {0, 0, 540, 960});
     },
     "Backdrop"},
    {"a canvas group that lets hits through shows the canvas below",
     [](Scene& s) {
         s.highPicture->GetNode()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
     },
     "Low"},
    {"a group on an ancestor lets the whole subtree through",
     [](Scene& s) { s.high->GetNode()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
     "Low"},
    {"a disabled group has no effect",
     [](Scene& s) {
         // The group is told to let hits through and then switched off, so a hit on High can only
         // mean that the disabled group was ignored.
         auto* group = s.highPicture->GetNode()->AddComponent<CanvasGroup>();
         group->SetBlocksRaycasts(false);
         group->SetEnabled(false);
     },
     "High"},
    {"an inactive graphic is not hit", [](Scene& s) { s.highPicture->GetNode()->SetActive(false); },
     "Low"},
    {"a disabled graphic is not hit", [](Scene& s) { s.highPicture->SetEnabled(false); }, "Low"},
    {"a graphic that is no raycast target is not hit",
     [](Scene& s) { s.highPicture->SetRaycastTarget(false); }, "Low"},
    {"a canvas without a hit-tester lets pointers through",
     [](Scene& s) { s.high->GetNode()->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
     "Low"},
    {"nothing is hit where no graphic is",
     [](Scene& s) {
         // Both pictures have to go, since hiding only High would leave Low to be hit.
         s.highPicture->GetNode()->SetActive(false);
         s.lowPicture->GetNode()->SetActive(false);
     },
     ""},
    {"a point outside a mask is not hit below it",
     [](Scene& s) {
         // The mask ends at 80, short of the probe at 100, while the picture's own rectangle still
         // contains the probe.
         Node* mask = UiStage::Panel(s.high->GetNode(), "Mask", {0, 0, 80, 80});
         mask->AddComponent<RectMask2D>();
         // Passing false keeps the local placement. As the mask starts at the canvas corner, the
         // picture still covers 50 to 150.
         s.highPicture->GetNode()->SetParent(mask, false);
     },
     "Low"},
    {"a point inside the mask is hit",
     [](Scene& s) {
         // This mask reaches 120 and so takes in the probe.
         Node* mask = UiStage::Panel(s.high->GetNode(), "Mask", {0, 0, 120, 120});
         mask->AddComponent<RectMask2D>();
         s.highPicture->GetNode()->SetParent(mask, false);
     },
     "High"},
    {"a later sibling draws over an earlier one",
     [](Scene& s) {
         // Covers 90 to 110 and is added after the High picture under the same parent.
         UiStage::Picture(s.high->GetNode(), "Cover", {90, 90, 20, 20});
     },
     "Cover"},
    {"a child draws over its parent",
     [](Scene& s) {
         // The position is relative to the parent, which starts at 50, so the badge covers 90 to
         // 110 on the canvas.
         UiStage::Picture(s.highPicture->GetNode(), "Badge", {40, 40, 20, 20});
     },
     "Badge"},
    {"a nested canvas that overrides sorting draws by its own order",
     [](Scene& s) {
         // The popup sits inside Low, whose order is 0, but its own order of 50 is what counts
         // against High's 10.
         Canvas* popup = s.OverrideCanvas(s.low->GetNode(), "Popup", 50);
         UiStage::Picture(popup->GetNode(), "InPopup", {50, 50, 100, 100});
     },
     "InPopup"},
    {"a nested canvas without override stays in its parent's place",
     [](Scene& s) {
         Canvas* inner = s.OverrideCanvas(s.low->GetNode(), "Inner", 50);
         // The order of 50 stays set but no longer applies, so the inner canvas ranks with Low and
         // lies below High.
         inner->SetOverrideSorting(false);
         UiStage::Picture(inner->GetNode(), "InInner", {50, 50, 100, 100});
     },
     "High"},
    {"a nested canvas without its own hit-tester is not hit",
     [](Scene& s) {
         Canvas* popup = s.OverrideCanvas(s.low->GetNode(), "Popup", 50);
         // At order 50 the popup would win, but its own hit-tester is off and the one on its
         // parent canvas does not stand in for it. The hit goes on to High.
         popup->GetNode()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
         UiStage::Picture(popup->GetNode(), "InPopup", {50, 50, 100, 100});
     },
     "High"},
    {"a disabled canvas hides what it holds", [](Scene& s) { s.high->SetEnabled(false); }, "Low"},
    {"a graphic scaled to nothing covers no point",
     [](Scene& s) {
         // With no width, a canvas point cannot be mapped back into the picture, because the scale
         // has no inverse. That has to count as a miss and not as a hit.
         s.highPicture->GetNode()->SetLocalScale({0, 1, 1});
     },
     "Low"},
};

class RaycastOrder : public ::testing::TestWithParam<RaycastCase> {};

// Each case gets a Scene of its own, so a change made by one does not carry over into another's
// canvases.
TEST_P(RaycastOrder, TopmostHitWins) {
    Scene scene;
    GetParam().change(scene);
    Node* hit = RaycastNode(scene.world, PROBE);
    // A miss comes back as null and is compared as the empty name.
    EXPECT_EQ(hit ? hit->Name() : "", GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaycastOrder, ::testing::ValuesIn(CASES), EngineTest::CaseName());

TEST(Raycast, FollowsScaleRotationAndTheCanvasScaler) {
    UiStage stage;
    Canvas* canvas = stage.RootCanvas("Canvas");
    UiImage* picture = UiStage::Picture(canvas->GetNode(), "Turned", {200, 400, 100, 20});
    // Turned a quarter about its middle: it now stands 20 wide and 100 tall around (250, 410).
    auto* rect = picture->GetRectTransform();
    // The pivot is moved to the middle first, since the position places the pivot. The y is
    // negative because anchored positions grow upwards while canvas pixels grow downwards.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({250, -410});
    picture->GetNode()->SetLocalEulerAngles({0, 0, 90});
    // This point is 40 above the middle. The turned picture reaches 50 up, but unturned it would
    // start only at y 400 and be missed.
    EXPECT_EQ(RaycastNode(stage.world, {250, 370}), picture->GetNode());
    // The opposite check: 40 to the right is inside the unturned picture but outside the turned
    // one, which reaches only 10.
    EXPECT_EQ(RaycastNode(stage.world, {290, 410}), nullptr);

    auto hit = RaycastTopmost(WalkCanvases(stage.world), {250, 370});
    ASSERT_TRUE(hit);
    // The local point is measured from the pivot along the picture's own axes. After the quarter
    // turn its x axis points up, so 40 above the middle becomes (40, 0).
    EXPECT_NEAR(hit->local.x, 40, 1e-3);
    EXPECT_NEAR(hit->local.y, 0, 1e-3);
}

}  // namespace
