// The node tree: order of children, re-parenting, lookups by name and path, scene membership.
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

using Engine::Node;

// Checks the shape of the node tree and the ways to look nodes up in it. Tests build small trees,
// change them through the nodes or the world, and compare names, paths and parents. Turning node
// lists into name lists makes the sibling order part of each comparison and keeps failures
// readable. Destroying, unloading and making nodes persistent change which root list or parent a
// node belongs to, and the tests read those lists back afterwards.
std::vector<std::string> Names(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (const Node* node : nodes) names.push_back(node->Name());
    return names;
}

// One root with three children in creation order A, B, C. Each test gets a new world, so moves in
// one do not carry over to another.
class NodeTree : public testing::Test {
protected:
    Engine::World world;
    Node* root = Node::Create("Root");
    Node* a = Node::Create("A", root);
    Node* b = Node::Create("B", root);
    Node* c = Node::Create("C", root);
};

TEST_F(NodeTree, SiblingIndexMovesAChildAndClampsOutOfRangeIndices) {
    c->SetAsFirstSibling();
    EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"C", "A", "B"}));
    c->SetSiblingIndex(1);
    EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"A", "C", "B"}));
    // From A, C, B the node is taken out and put back behind the others. Index 99 becomes 2, the
    // last place among three children, and -5 below becomes 0.
    a->SetSiblingIndex(99);
    EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(a->SiblingIndex(), 2);
    a->SetSiblingIndex(-5);
    EXPECT_EQ(a->SiblingIndex(), 0);
    EXPECT_EQ(root->SiblingIndex(), 0);
    // Unlike SetSiblingIndex, reading a child does not clamp: with three children the valid
    // indices are 0 to 2.
    EXPECT_THROW(root->Child(3), std::out_of_range);
}

TEST_F(NodeTree, ReParentingAppendsAsLastChildAndRefusesCycles) {
    a->SetParent(c);
    EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(a->Parent(), c);
    EXPECT_EQ(a->Path(), "Root/C/A");
    EXPECT_TRUE(a->IsChildOf(root));
    // A now lies under C, which lies under the root, so hanging the root below A would close a
    // loop.
    EXPECT_THROW(root->SetParent(a), std::invalid_argument);
    EXPECT_THROW(root->SetParent(root), std::invalid_argument);
    // A null parent turns the node into a root, placed after the existing one.
    a->SetParent(nullptr);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(Names(world.Roots()), (std::vector<std::string>{"Root", "A"}));
}

TEST_F(NodeTree, ADestroyedNodeLeavesItsParentAtOnceAndCannotTakeChildren) {
    Engine::Destroy(b);
    EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(root->FindChild("B"), nullptr);
    // B's memory remains until the frame ends, so the pointer can still be passed here, but the
    // tree refuses it as a parent.
    EXPECT_THROW(Node::Create("Late", b), std::logic_error);
    EXPECT_THROW(a->SetParent(b), std::logic_error);
    // Ends the frame that completes the destruction; the child count must not drop a second time.
    world.Step(0.01f);
    EXPECT_EQ(root->ChildCount(), 2);
}

// A path to look up from the world, and the full path of the node it should reach. The two differ
// where a leading slash is dropped.
struct FindCase {
    const char* path;
    bool includeInactive;
    const char* expectedPath;  // null: nothing found
};

TEST(NodeFind, ByPathAndByNameFollowTheActiveRule) {
    Engine::World world;
    Node* ui = Node::Create("UI");
    Node* panel = Node::Create("Panel", ui);
    Node::Create("Button", panel);
    Node* hidden = Node::Create("Hidden", ui);
    Node::Create("Button", hidden);
    hidden->SetActive(false);
    // A second root of the same name: paths go on to it when the first does not resolve.
    Node* second = Node::Create("UI");
    Node::Create("Only", second);
    // Persistent roots are listed apart from scene roots, yet the "Client" case shows that a path
    // lookup reaches them too.
    world.MakePersistent(Node::Create("Client"));

    const FindCase cases[] = {
        {"UI/Panel/Button", false, "UI/Panel/Button"},
        {"/UI/Panel", false, "UI/Panel"},
        {"UI/Hidden/Button", false, nullptr},
        {"UI/Hidden/Button", true, "UI/Hidden/Button"},
        {"UI/Only", false, "UI/Only"},
        {"Client", false, "Client"},
        {"UI/Missing", false, nullptr},
        {"", false, nullptr},
    };
    for (const auto& c : cases) {
        Node* found = world.FindNode(c.path, c.includeInactive);
        // The path is compared instead of the pointer, so a miss can be written as "none" on both
        // sides.
        EXPECT_EQ(found ? found->Path() : "none", c.expectedPath ? c.expectedPath : "none")
            << c.path;
    }

    // Two nodes are called "Button"; the one below the hidden node is passed over because its
    // parent is inactive.
    EXPECT_EQ(world.FindNodeByName("Button")->Parent(), panel);
    EXPECT_EQ(world.FindNodeByName("Hidden"), nullptr);
    EXPECT_EQ(world.FindNodeByName("Hidden", true), hidden);
    // Relative lookups see inactive children: that is how a screen wires up its hidden parts.
    EXPECT_EQ(ui->Find("Hidden/Button")->Parent(), hidden);
    // An empty relative path means the node itself, while the same empty path asked of the world
    // finds nothing.
    EXPECT_EQ(ui->Find(""), ui);
}

TEST(SceneRoots, UnloadingDestroysSceneRootsAndKeepsPersistentTrees) {
    Engine::World world;
    Node* level = Node::Create("Level");
    Node* client = Node::Create("Client");
    Node* deep = Node::Create("Deep", level);
    deep->SetLocalPosition({5, 0, 0});
    level->SetLocalPosition({10, 0, 0});
    world.MakePersistent(client);
    // Making a nested node persistent detaches it from its parent but keeps its place in the
    // world: 10 from the level plus its own 5 gives the 15 checked below.
    world.MakePersistent(deep);
    Node* looseChild = Node::Create("Loose", client);

    EXPECT_TRUE(deep->IsPersistent());
    EXPECT_EQ(deep->Parent(), nullptr);
    EXPECT_EQ(deep->WorldPosition(), (Engine::Vector3{15, 0, 0}));
    EXPECT_EQ(Names(world.PersistentRoots()), (std::vector<std::string>{"Client", "Deep"}));

    // A child set loose from a persistent tree stays persistent.
    looseChild->SetParent(nullptr);
    EXPECT_TRUE(looseChild->IsPersistent());

    // Only "Level" is still a scene root by now, as "Deep" was taken out of it beforehand and so
    // survives.
    world.UnloadScene();
    world.Step(0.01f);
    EXPECT_TRUE(world.Roots().empty());
    EXPECT_EQ(Names(world.PersistentRoots()),
              (std::vector<std::string>{"Client", "Deep", "Loose"}));
}

TEST(NodeBasics, NewNodesAndLayersAreSimpleState) {
    Engine::World world;
    Node* node = Node::Create();
    EXPECT_EQ(node->Name(), "Node");
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(node->Layer(), 0);
    node->SetLayer(5);
    node->SetName("Renamed");
    EXPECT_EQ(world.FindNode("Renamed")->Layer(), 5);
}

}  // namespace
