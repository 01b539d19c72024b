// Handles turn empty the moment their object is destroyed, and stay safe after it is freed.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace {

using Engine::Node;
using Engine::Ref;

struct Marker : Engine::Behaviour {};
struct Special : Marker {};

TEST(Ref, DestroyingANodeEmptiesHandlesToItsWholeSubtreeAtOnce) {
    Engine::World world;
    Node* parent = Node::Create("Parent");
    Node* child = Node::Create("Child", parent);
    Ref<Node> parentRef = parent;
    Ref<Node> childRef = child;
    Ref<Marker> markerRef = child->AddComponent<Marker>();
    Ref<Node> sibling = Node::Create("Sibling");

    Engine::Destroy(parent);

    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_TRUE(sibling);
    // Still in memory until the frame ends, so raw pointers held by a running call stay usable.
    EXPECT_EQ(child->Name(), "Child");
    world.Step(0.01f);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(sibling);
}

TEST(Ref, DestroyingAComponentLeavesItsNodeAlone) {
    Engine::World world;
    Node* node = Node::Create("Node");
    Ref<Marker> marker = node->AddComponent<Marker>();
    Engine::Destroy(marker.Get());
    EXPECT_FALSE(marker);
    EXPECT_EQ(node->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(node->ComponentCount(), 0);
    world.Step(0.01f);
    EXPECT_FALSE(node->IsDestroyed());
}

TEST(Ref, KeepsTheIdAfterDeathAndComparesByObject) {
    Engine::World world;
    Node* node = Node::Create("Node");
    Ref<Node> a = node;
    Ref<Node> b = node;
    Ref<Node> other = Node::Create("Other");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == other);
    EXPECT_NE(node->GetInstanceId(), other->GetInstanceId());

    const Engine::InstanceId id = node->GetInstanceId();
    Engine::Destroy(node);
    EXPECT_EQ(a.Id(), id);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(a, Ref<Node>());
}

TEST(Ref, ConvertsToBaseAndCastsToDerived) {
    Engine::World world;
    Node* node = Node::Create("Node");
    Ref<Special> special = node->AddComponent<Special>();
    Ref<Engine::Component> asComponent = special;
    EXPECT_EQ(Engine::RefCast<Special>(asComponent), special);
    EXPECT_FALSE(Engine::RefCast<Node>(asComponent));
    Engine::Destroy(node);
    EXPECT_FALSE(asComponent);
}

TEST(Ref, OutlivesTheWorldItPointedInto) {
    Ref<Node> kept;
    {
        Engine::World world;
        kept = Node::Create("Gone");
    }
    EXPECT_FALSE(kept);
}

}  // namespace
