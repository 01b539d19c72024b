// Finding components by type or interface on a node, its ancestors and its subtree.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace {

using Engine::Node;

// Checks component lookup on a chain of three nodes, each the child of the one before. The fixture
// builds the world first and the nodes after it, and each test attaches small marker types and
// compares the pointers that come back with the ones AddComponent returned. The marker types share
// an interface or a base, so a lookup can match several concrete types. Later tests deactivate or
// destroy part of the chain and repeat the same lookups.
struct IClickable {
    virtual ~IClickable() = default;
};
struct Button : Engine::Behaviour, IClickable {};
struct Toggle : Engine::Behaviour, IClickable {};
struct Label : Engine::Component {};

// Members are initialised in declaration order, so the world exists before the first node, and
// each parent before its child.
class ComponentLookup : public testing::Test {
protected:
    Engine::World world;
    Node* root = Node::Create("Root");
    Node* child = Node::Create("Child", root);
    Node* grandchild = Node::Create("Grandchild", child);
};

TEST_F(ComponentLookup, OnOneNodeInAttachmentOrderByTypeOrInterface) {
    Toggle* toggle = root->AddComponent<Toggle>();
    Label* label = root->AddComponent<Label>();
    Button* button = root->AddComponent<Button>();
    EXPECT_EQ(root->GetComponent<IClickable>(), toggle);
    // The label sits between the two clickables and is passed over, while the toggle stays ahead
    // of the button because it was attached first.
    EXPECT_EQ(root->GetComponents<IClickable>(), (std::vector<IClickable*>{toggle, button}));
    EXPECT_EQ(button->GetComponent<Label>(), label);
    EXPECT_EQ(root->GetComponent<Engine::RectTransform>(), nullptr);
    EXPECT_EQ(root->ComponentAt(1), label);
}

TEST_F(ComponentLookup, InParentAndChildrenSkipInactiveNodesUnlessAsked) {
    Button* top = root->AddComponent<Button>();
    Button* middle = child->AddComponent<Button>();
    Button* bottom = grandchild->AddComponent<Button>();

    EXPECT_EQ(grandchild->GetComponentInParent<Button>(), bottom);
    EXPECT_EQ(root->GetComponentInChildren<Button>(), top);
    EXPECT_EQ(root->GetComponentsInChildren<Button>(), (std::vector<Button*>{top, middle, bottom}));

    child->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Button>(), (std::vector<Button*>{top}));
    EXPECT_EQ(root->GetComponentsInChildren<Button>(true),
              (std::vector<Button*>{top, middle, bottom}));
    // Deactivating the child also hides the grandchild below it, so the upward search passes both
    // of their buttons and ends at the root's.
    EXPECT_EQ(grandchild->GetComponentInParent<Button>(), top);
    EXPECT_EQ(grandchild->GetComponentInParent<Button>(true), bottom);
    // The node the search starts from is held to the active rule too, not just the nodes below it.
    EXPECT_EQ(child->GetComponentInChildren<Button>(), nullptr);
    EXPECT_EQ(child->GetComponentInChildren<Button>(true), middle);
}

TEST_F(ComponentLookup, DestroyedComponentsAreGoneFromLookupsAtOnce) {
    Button* first = child->AddComponent<Button>();
    Button* second = child->AddComponent<Button>();
    Engine::Destroy(first);
    EXPECT_EQ(child->GetComponent<Button>(), second);
    EXPECT_EQ(root->GetComponentsInChildren<Button>(), (std::vector<Button*>{second}));
    // Asking for inactive nodes as well still finds nothing, so a destroyed node is not treated as
    // merely inactive.
    Engine::Destroy(child);
    EXPECT_EQ(root->GetComponentInChildren<Button>(true), nullptr);
}

TEST_F(ComponentLookup, ARectTransformIsOnePerNodeAndDescribedByTypeAndPath) {
    auto* rect = grandchild->AddComponent<Engine::RectTransform>();
    EXPECT_EQ(grandchild->GetRectTransform(), rect);
    EXPECT_THROW(grandchild->AddComponent<Engine::RectTransform>(), std::logic_error);
    EXPECT_EQ(rect->Describe(), "Engine::RectTransform on \"Root/Child/Grandchild\"");
    Engine::Destroy(grandchild);
    // No frame has run since the destroy, so the node refuses new components from that moment and
    // not only once it is freed.
    EXPECT_THROW(grandchild->AddComponent<Label>(), std::logic_error);
}

}  // namespace
