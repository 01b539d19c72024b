// Layout rectangles: anchors, pivot, anchored position and size against a parent rectangle.
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::Vector2;

// Checks how a layout rectangle turns anchors, pivot, anchored position and size into a local
// position and a real size. A parent and a child rectangle are set up once per test, then a test
// changes one of them and reads the result from the child's node or rectangle. Values pass in both
// directions: layout settings move the node, and moving the node changes the anchored position.
// Comparisons allow a small tolerance for float rounding.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

// The child node hangs below the canvas, and both carry a rectangle, so the child's anchors have a
// parent rectangle to refer to.
class RectLayout : public testing::Test {
protected:
    Engine::World world;
    Node* parentNode = Node::Create("Canvas");
    RectTransform* parent = parentNode->AddComponent<RectTransform>();
    Node* childNode = Node::Create("Child", parentNode);
    RectTransform* child = childNode->AddComponent<RectTransform>();

    // The parent is 200 by 100 around its centre: x from -100 to 100, y from -50 to 50.
    void SetUp() override { parent->SetSizeDelta({200, 100}); }
};

// Five inputs and the two results they should give. The expected position is that of the child's
// pivot, measured from the parent's pivot.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 expectedLocal, expectedSize;
};

// In the lower-left case the anchor lies at (-100, -50), and adding (10, 5) gives (-90, -45). With
// a margin, the anchors span 200 by 100 and the size delta of (-20, -10) leaves 180 by 90. In the
// last case only the width is stretched, so the height is the delta of 30 alone, and the left
// pivot lands at -100 + 3 = -97.
const LayoutCase LAYOUTS[] = {
    {"centred by default",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 100},
     {0, 0},
     {100, 100}},
    {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {20, 20}, {-90, -45}, {20, 20}},
    {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20}, {95, 45}, {20, 20}},
    {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {200, 100}},
    {"stretched with a margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -10},
     {0, 0},
     {180, 90}},
    {"stretched across, left pivot",
     {0, 0.5f},
     {1, 0.5f},
     {0, 0.5f},
     {3, 4},
     {0, 30},
     {-97, 4},
     {200, 30}},
};

TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheRectangle) {
    // All cases reuse the same child, so each one must set every input or it would inherit values
    // from the case before.
    for (const auto& c : LAYOUTS) {
        SCOPED_TRACE(c.name);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchored);
        child->SetSizeDelta(c.sizeDelta);
        ExpectNear(childNode->LocalPosition().XY(), c.expectedLocal);
        ExpectNear(child->Size(), c.expectedSize);
        // The rectangle is measured from its own pivot: at size 20 by 20 with pivot (1, 1), its
        // lower corner is (-20, -20).
        ExpectNear(child->GetRect().Min(), -Vector2::Scale(c.expectedSize, c.pivot));
    }
}

TEST_F(RectLayout, ACornerAnchoredChildFollowsWhenTheParentGrows) {
    child->SetAnchors({1, 1}, {1, 1});
    child->SetPivot({1, 1});
    child->SetAnchoredPosition({-5, -5});
    // At a width of 400 the right edge moves from 100 to 200. The child keeps its distance of 5
    // and ends at 195, with no call on the child itself.
    parent->SetSizeDelta({400, 100});
    ExpectNear(childNode->LocalPosition().XY(), {195, 45});
    // Setting the local position moves the anchored position instead.
    childNode->SetLocalPosition({100, 0, 2});
    // The anchor is the parent's corner at (200, 50), so a local position of (100, 0) is (-100,
    // -50) away from it.
    ExpectNear(child->AnchoredPosition(), {-100, -50});
    EXPECT_FLOAT_EQ(childNode->LocalPosition().z, 2);
}

TEST_F(RectLayout, OffsetsMoveOneCornerAndKeepTheOther) {
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    child->SetOffsetMin({10, 10});
    child->SetOffsetMax({-10, -20});
    // Insets of 10 on the left and 10 on the right leave 180 of 200; 10 below and 20 above leave
    // 70 of 100.
    ExpectNear(child->Size(), {180, 70});
    ExpectNear(child->OffsetMin(), {10, 10});
    ExpectNear(child->OffsetMax(), {-10, -20});
    // The child now spans -40 to 30 vertically, so its centred pivot sits at -5.
    ExpectNear(childNode->LocalPosition().XY(), {0, -5});
}

TEST_F(RectLayout, WorldCornersGoBottomLeftTopLeftTopRightBottomRight) {
    parentNode->SetLocalPosition({50, 50, 0});
    childNode->SetLocalScale({2, 2, 1});
    // The default size of 100 is doubled by the scale, so the corners lie 100 either side of the
    // centre at (50, 50): from -50 to 150.
    const auto corners = child->WorldCorners();
    ExpectNear(corners[0].XY(), {-50, -50});
    ExpectNear(corners[1].XY(), {-50, 150});
    ExpectNear(corners[2].XY(), {150, 150});
    ExpectNear(corners[3].XY(), {150, -50});
}

TEST(RectTransformAttach, AddingOrRemovingOneKeepsTheNodeInPlace) {
    Engine::World world;
    Node* parent = Node::Create("Parent");
    parent->AddComponent<RectTransform>()->SetSizeDelta({300, 300});
    Node* node = Node::Create("Node", parent);
    node->SetLocalPosition({12, 34, 0});
    auto* rect = node->AddComponent<RectTransform>();
    ExpectNear(node->LocalPosition().XY(), {12, 34});
    // With the default centred anchors the anchored position equals the local one, so attaching
    // must take over the node's position instead of resetting it.
    ExpectNear(rect->AnchoredPosition(), {12, 34});
    rect->SetAnchoredPosition({1, 2});
    // The node keeps the place the rectangle last gave it, and the rectangle is gone from lookups
    // without waiting for a frame.
    Engine::Destroy(rect);
    ExpectNear(node->LocalPosition().XY(), {1, 2});
    EXPECT_EQ(node->GetRectTransform(), nullptr);
}

}  // namespace
