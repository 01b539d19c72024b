// Transform shortcuts and child lookups over the scene tree.
#include "foundation/engine/scene/TransformExtensionMethods.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/application/Screen.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "foundation/engine/scene/NavmeshAgentExtension.h"
#include "foundation/engine/scene/SceneObjectExtension.h"
#include "tests/engine/ui/support/UiStage.h"

namespace TransformExtensionMethods {
namespace {

using Engine::Node;
using Engine::Vector3;

// Exercises the transform helpers on small node trees built by hand: single-component setters,
// resets, name searches, child creation and removal, scale cancelling, component lookup and screen
// positions. Tests on this fixture build their nodes from scratch, call a helper and read the
// result back through the node's own getters, mostly without stepping a frame, so the effects must
// be visible at once. The screen position test uses a UI stage instead and does step a frame, and
// the arrival test is settled at compile time.
class TransformExtensionsTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no nodes carry over from one test to
    // another.
    Engine::World world;
};

// One row ties a setter to the getter for the same space and to the component it may change. The
// member pointers let a single loop body serve position, scale and angle setters alike.
struct SetterCase {
    const char* name;
    void (*apply)(Node&, float);
    Vector3 (Node::*read)() const;
    float Vector3::*component;
};

// The node sits under a moved, turned and scaled parent, so world and local values differ and a
// setter that wrote the wrong one, or lost another component, shows.
TEST_F(TransformExtensionsTest, EachSetterReplacesOneComponentAndKeepsTheOthers) {
    const SetterCase cases[] = {
        {"SetPositionX", SetPositionX, &Node::WorldPosition, &Vector3::x},
        {"SetPositionY", SetPositionY, &Node::WorldPosition, &Vector3::y},
        {"SetPositionZ", SetPositionZ, &Node::WorldPosition, &Vector3::z},
        {"SetLocalPositionX", SetLocalPositionX, &Node::LocalPosition, &Vector3::x},
        {"SetLocalPositionY", SetLocalPositionY, &Node::LocalPosition, &Vector3::y},
        {"SetLocalPositionZ", SetLocalPositionZ, &Node::LocalPosition, &Vector3::z},
        {"SetLocalScaleX", SetLocalScaleX, &Node::LocalScale, &Vector3::x},
        {"SetLocalScaleY", SetLocalScaleY, &Node::LocalScale, &Vector3::y},
        {"SetLocalScaleZ", SetLocalScaleZ, &Node::LocalScale, &Vector3::z},
        {"SetLocalEulerAngleX", SetLocalEulerAngleX, &Node::LocalEulerAngles, &Vector3::x},
        {"SetLocalEulerAngleY", SetLocalEulerAngleY, &Node::LocalEulerAngles, &Vector3::y},
        {"SetLocalEulerAngleZ", SetLocalEulerAngleZ, &Node::LocalEulerAngles, &Vector3::z},
        {"SetEulerAngleX", SetEulerAngleX, &Node::WorldEulerAngles, &Vector3::x},
        {"SetEulerAngleY", SetEulerAngleY, &Node::WorldEulerAngles, &Vector3::y},
        {"SetEulerAngleZ", SetEulerAngleZ, &Node::WorldEulerAngles, &Vector3::z},
    };
    Node* parent = Node::Create("Parent", nullptr);
    parent->SetLocalPosition({10, 20, 30});
    parent->SetLocalEulerAngles({5, 10, 15});
    parent->SetLocalScale({2, 2, 1});
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh node, destroyed at its end, so one setter's change cannot alter
        // the next case's starting values.
        Node* node = Node::Create("Node", parent);
        node->SetLocalPosition({1, 2, 3});
        node->SetLocalEulerAngles({10, 20, 30});
        node->SetLocalScale({2, 3, 4});
        // The expected vector is read before the setter runs and only the chosen component is
        // replaced. For SetLocalPositionX, (1, 2, 3) becomes (7, 2, 3), so a disturbed y or z
        // fails as well.
        Vector3 expected = (node->*c.read)();
        expected.*c.component = 7;

        c.apply(*node, 7);
        const Vector3 actual = (node->*c.read)();
        // The tolerance leaves room for float rounding where a value passes through the parent's
        // transform or an angle conversion.
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
        Engine::Destroy(node);
    }
}

TEST_F(TransformExtensionsTest, UniformScaleAndResetLocal) {
    Node* parent = Node::Create("Parent", nullptr);
    parent->SetLocalPosition({10, 20, 30});
    parent->SetLocalScale({2, 2, 2});
    Node* node = Node::Create("Node", parent);
    node->SetLocalPosition({1, 2, 3});
    node->SetLocalEulerAngles({10, 20, 30});

    SetUniformLocalScale(*node, 0.5f);
    EXPECT_EQ(node->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));

    ResetLocal(*node);
    EXPECT_EQ(node->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(node->LocalEulerAngles(), Vector3(0, 0, 0));
    EXPECT_EQ(node->LocalScale(), Vector3::One());
    // With a zero local offset the node lands exactly on its parent, which also shows that the
    // parent itself was not reset.
    EXPECT_EQ(node->WorldPosition(), Vector3(10, 20, 30));
}

TEST_F(TransformExtensionsTest, FindInAllChildSearchesActiveNodesDepthFirstFromTheNodeItself) {
    Node* dialog = Node::Create("Dialog", nullptr);
    Node* panel = Node::Create("Panel", dialog);
    Node* deep = Node::Create("BtnOK", panel);
    // This direct child shares its name with the deeper node, so a breadth-first search would
    // return it instead.
    Node* shallow = Node::Create("BtnOK", dialog);
    Node* hidden = Node::Create("Hidden", dialog);
    // No other node carries this name, so a null result can only mean that the search stayed out
    // of the inactive branch.
    Node::Create("BtnClose", hidden);
    hidden->SetActive(false);

    EXPECT_EQ(FindInAllChild(*dialog, "Dialog"), dialog);
    EXPECT_EQ(FindInAllChild(*dialog, "BtnOK"), deep)
        << "depth first: the panel's child comes first";
    EXPECT_EQ(FindInAllChild(*shallow, "BtnOK"), shallow);
    EXPECT_EQ(FindInAllChild(*dialog, "Btn"), nullptr) << "exact names only";
    EXPECT_EQ(FindInAllChild(*dialog, "BtnClose"), nullptr) << "inactive subtrees are not visited";
    // The starting node is held to the same rule: when inactive it is not found even by its own
    // name.
    EXPECT_EQ(FindInAllChild(*hidden, "Hidden"), nullptr);

    // The fuzzy search accepts a part of the name at either end, here the start and then the end
    // of "BtnOK", and keeps the same depth-first order.
    EXPECT_EQ(FindInAllChildFuzzy(*dialog, "Btn"), deep);
    EXPECT_EQ(FindInAllChildFuzzy(*dialog, "OK"), deep);
    EXPECT_EQ(FindInAllChildFuzzy(*dialog, "btn"), nullptr) << "case-sensitive";
    EXPECT_EQ(FindInAllChildFuzzy(*dialog, "Close"), nullptr);
}

TEST_F(TransformExtensionsTest, FindOrCreateReturnsTheDirectChildOrMakesAResetOne) {
    Node* root = Node::Create("Root", nullptr);
    // A new child that kept its world size when attached would show a local scale of 1/3 here, not
    // one.
    root->SetLocalScale({3, 3, 3});
    Node* sleeping = Node::Create("Sleeping", root);
    sleeping->SetActive(false);
    // The name already exists one level further down, so a recursive lookup would return this node
    // instead of making a new one.
    Node::Create("Grandchild", sleeping);

    EXPECT_EQ(&FindOrCreate(*root, "Sleeping"), sleeping) << "inactive children count";
    Node& made = FindOrCreate(*root, "Grandchild");
    EXPECT_EQ(made.Parent(), root) << "only direct children are looked at";
    EXPECT_EQ(made.LocalScale(), Vector3::One());
    EXPECT_EQ(made.LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(&FindOrCreate(*root, "Grandchild"), &made);
    // The two are Sleeping and the one made above; the repeated request added nothing.
    EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(TransformExtensionsTest, DestroyAllChildrenTakesEveryDirectChildAtOnce) {
    Node* list = Node::Create("List", nullptr);
    Node* item = Node::Create("Item", list);
    Node::Create("Item", list);
    Node::Create("Icon", item);

    DestroyAllChildren(*list);
    // No frame is stepped after the call, so the children must leave the list immediately and not
    // at the end of a frame.
    EXPECT_EQ(list->ChildCount(), 0);
    EXPECT_TRUE(item->IsDestroyed());
    EXPECT_FALSE(list->IsDestroyed());
}

TEST_F(TransformExtensionsTest, CounteractLocalScaleCancelsEveryAncestor) {
    Node* grandparent = Node::Create("Grandparent", nullptr);
    grandparent->SetLocalScale({0.5f, 1, 1});
    Node* parent = Node::Create("Parent", grandparent);
    parent->SetLocalScale({2, 2, 1});
    Node* node = Node::Create("Node", parent);

    // Ancestor scales multiply per axis: x is 0.5 * 2 = 1 and y is 1 * 2 = 2, so the node needs 1
    // and 1/2 to come out at a world scale of one.
    EXPECT_EQ(CounteractLocalScale(*node), Vector3(1, 0.5f, 1));
    EXPECT_EQ(node->LocalScale(), Vector3(1, 0.5f, 1));
    EXPECT_EQ(node->WorldScale(), Vector3::One());

    parent->SetLocalScale({0, 4, 1});
    // The parent's zero x is left out of the product, leaving the grandparent's 0.5 and so 1 / 0.5
    // = 2; y becomes 1 / 4.
    EXPECT_EQ(CounteractLocalScale(*node), Vector3(2, 0.25f, 1)) << "a zero axis is passed over";

    Node* root = Node::Create("Root", nullptr);
    root->SetLocalScale({7, 7, 7});
    // A root has no ancestors to cancel, and its own scale of 7 does not enter the result.
    EXPECT_EQ(CounteractLocalScale(*root), Vector3::One());
}

TEST_F(TransformExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    struct Marker : Engine::Behaviour {};
    Node* node = Node::Create("Node", nullptr);

    Marker& added = SceneObjectExtension::GetOrAddComponent<Marker>(*node);
    // Comparing addresses shows that the second call returned the first object and not a new one.
    EXPECT_EQ(&SceneObjectExtension::GetOrAddComponent<Marker>(*node), &added);
    EXPECT_EQ(node->ComponentCount(), 1);
}

// The surface is half the window's size each way, so canvas pixels and window pixels differ, and
// canvas y runs down while screen y runs up.
TEST(ScreenPosTest, TheNodesOriginInWindowPixelsFromTheBottomLeft) {
    EngineTest::UiStage stage;
    Engine::Screen::SetSize(1080, 1920);
    Engine::Canvas* canvas = EngineTest::UiStage::RootCanvas("Canvas");
    Node* marker = EngineTest::UiStage::Panel(canvas->GetNode(), "Marker", {135, 240, 10, 10});
    Node* loose = Node::Create("Loose", nullptr);
    stage.world.Step(0.01f);

    const auto rate = ScreenPosRate(*marker);
    ASSERT_TRUE(rate.has_value());
    // On a 540 x 960 surface, x is 135 / 540 = 0.25, and y is flipped to 1 - 240 / 960 = 0.75.
    // Multiplied by the 1080 x 1920 window, these give the 270 and 1440 below.
    EXPECT_FLOAT_EQ(rate->x, 0.25f);
    EXPECT_FLOAT_EQ(rate->y, 0.75f);
    const auto pixels = ScreenPos(*marker);
    ASSERT_TRUE(pixels.has_value());
    EXPECT_FLOAT_EQ(pixels->x, 270);
    EXPECT_FLOAT_EQ(pixels->y, 1440);
    EXPECT_FALSE(ScreenPos(*loose).has_value()) << "no canvas draws it";
    // The screen size is shared static state, so it goes back to the default for the tests that
    // run afterwards.
    Engine::Screen::SetSize(Engine::Screen::DEFAULT_WIDTH, Engine::Screen::DEFAULT_HEIGHT);
}

TEST(NavmeshAgentExtensionTest, ArrivedWithinTheStoppingDistanceAndHalfAUnit) {
    // A plain struct with these two fields is enough for IsArrive, so no navigation agent is
    // needed.
    struct Walker {
        float remainingDistance;
        float stoppingDistance;
    };
    // The limit is inclusive: 1.0 + 0.5 = 1.5 still counts as arrived, while 1.51 does not.
    static_assert(NavmeshAgentExtension::IsArrive(Walker{1.5f, 1.0f}));
    static_assert(NavmeshAgentExtension::IsArrive(Walker{0.0f, 0.0f}));
    static_assert(!NavmeshAgentExtension::IsArrive(Walker{1.51f, 1.0f}));
    static_assert(!NavmeshAgentExtension::IsArrive(Walker{0.6f, 0.0f}));
}

}  // namespace
}  // namespace TransformExtensionMethods
