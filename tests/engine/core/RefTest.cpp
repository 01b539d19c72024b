// Handles turn empty the moment their object is destroyed, and stay safe after it is freed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"

namespace {

using Engine::Node;
using Engine::Ref;

// Follows handles through the life of what they point to: set, emptied by a destroy, freed at the
// end of the frame, and left over after the world has ended. Tests keep both raw pointers and
// handles to the same objects, so they can tell "destroyed" from "freed". Using an empty handle
// raises an error with a readable message, and during a frame that error becomes a log line
// instead of stopping the world. Small behaviours serve as targets and as a careless user of a
// handle.
struct Marker : Engine::Behaviour {};
struct Special : Marker {};

// Reaches through a handle every frame, as game code holding a stale field would.
struct Reader : Engine::Behaviour {
    Ref<Marker> target;

protected:
    // Using the handle throws once its target is destroyed, and nothing here catches it, so the
    // error leaves the callback and reaches the code that runs the frame.
    void Update() override { target->SetEnabled(true); }
};

// The message of the error an empty handle raises when used, or "" when it raised none.
std::string ErrorOfUsing(const Ref<Marker>& handle) {
    // Only std::logic_error is caught; an error of another type would escape and fail the test.
    try {
        (*handle).Enabled();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

TEST(Ref, DestroyingANodeEmptiesHandlesToItsWholeSubtreeAtOnce) {
    Engine::World world;
    Node* parent = Node::Create("Parent");
    Node* child = Node::Create("Child", parent);
    Ref<Node> parentRef = parent;
    Ref<Node> childRef = child;
    Ref<Marker> markerRef = child->AddComponent<Marker>();
    // Lies outside the destroyed subtree and shows that only the handles into that subtree are
    // emptied.
    Ref<Node> sibling = Node::Create("Sibling");

    Engine::Destroy(parent);

    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_TRUE(sibling);
    // Still in memory until the frame ends, so raw pointers held by a running call stay usable.
    EXPECT_EQ(child->Name(), "Child");
    // Runs past the point where the objects are freed. The raw pointers must not be used after
    // this, but the handles can still be asked.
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
    // Checked after the frame, so the node must survive the freeing of its component too.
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
    // An empty handle still remembers which object it pointed to, although it now compares equal
    // to null.
    EXPECT_EQ(a.Id(), id);
    EXPECT_EQ(a, nullptr);
    // Emptiness outweighs the remembered id: a handle whose object died equals one that was never
    // set.
    EXPECT_EQ(a, Ref<Node>());
}

TEST(Ref, ConvertsToBaseAndCastsToDerived) {
    Engine::World world;
    Node* node = Node::Create("Node");
    Ref<Special> special = node->AddComponent<Special>();
    Ref<Engine::Component> asComponent = special;
    EXPECT_EQ(Engine::RefCast<Special>(asComponent), special);
    // A component is not a node, so the cast gives an empty handle and does not throw.
    EXPECT_FALSE(Engine::RefCast<Node>(asComponent));
    Engine::Destroy(node);
    EXPECT_FALSE(asComponent);
}

TEST(Ref, OutlivesTheWorldItPointedInto) {
    // Declared outside the block so that it is still there when the world, and the node with it,
    // is gone.
    Ref<Node> kept;
    {
        Engine::World world;
        kept = Node::Create("Gone");
    }
    EXPECT_FALSE(kept);
}

TEST(Ref, AnEmptyHandleUsedThrowsNamingTheTypeAndTheObject) {
    Engine::World world;
    Node* shelf = Node::Create("Shelf");
    Ref<Marker> destroyed = shelf->AddComponent<Marker>();
    // Destroying the node takes its component along, so the marker's handle is emptied without
    // being named here.
    Engine::Destroy(shelf);

    EXPECT_THAT(ErrorOfUsing(destroyed), testing::AllOf(testing::HasSubstr("Ref<Marker>"),
                                                        testing::HasSubstr("on \"Shelf\""),
                                                        testing::HasSubstr("was destroyed")));
    // The arrow is checked in the same way as the dereference that the helper uses.
    EXPECT_THROW(destroyed->Enabled(), std::logic_error);
    world.Step(0.01f);
    // The object is freed by now, so the name in the message cannot come from reading it.
    EXPECT_THAT(ErrorOfUsing(destroyed), testing::HasSubstr("on \"Shelf\""))
        << "still named after the object is freed";
    // A handle that never had a target gets a different message, which tells a forgotten
    // assignment from a stale one.
    EXPECT_THAT(ErrorOfUsing(Ref<Marker>()), testing::HasSubstr("never set"));
}

TEST(Ref, AStaleHandleInAFrameCallbackIsALogLineAndTheFrameGoesOn) {
    // Declared before the world, so it is destroyed after it and is still there while the world
    // shuts down.
    Engine::LogRecorder log;
    Engine::World world;
    Node* shelf = Node::Create("Shelf");
    Reader* reader = Node::Create("Reader")->AddComponent<Reader>();
    reader->target = shelf->AddComponent<Marker>();
    // A frame with a live target comes first, so the handle is known to have worked before it goes
    // stale.
    world.Step(0.01f);
    Engine::Destroy(shelf);

    // Two frames with the stale handle: the first failure must neither end the test with an
    // exception nor destroy the reader.
    world.Step(0.01f);
    world.Step(0.01f);

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Update of Reader"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "used after Marker"));
    EXPECT_FALSE(reader->IsDestroyed());
}

TEST(Ref, AMissingRequiredInstanceIsLogged) {
    Engine::LogRecorder log;
    // The null pointer needs its type, as that is where the name "Marker" in the message has to
    // come from.
    Marker* none = nullptr;
    EXPECT_EQ(Engine::RequireInstance(none, "Shelf.Tap"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Shelf.Tap: there is no Marker"));

    Engine::World world;
    Marker* present = Node::Create("Shelf")->AddComponent<Marker>();
    // The error logged above also contains "Shelf.Tap" and would make the last check fail if it
    // stayed.
    log.Clear();
    EXPECT_EQ(Engine::RequireInstance(present, "Shelf.Tap"), present);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Shelf.Tap"));
}

}  // namespace
